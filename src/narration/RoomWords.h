// A room in words: its name, what its side list names, its ways out, and
// where the player stands in it.
#pragma once

#include <string>
#include <vector>

namespace morglub {

struct Game;

// The ways out as a player finds them by walking: doorways by wall
// ("NORTH"), a locked door or gate ("LOCKED DOOR EAST"), stairs and the pole.
std::vector<std::string> WaysOut(const Game& game);

// "GRAND HALL. TABLE, CHAIR, MONSTER. WAYS OUT: SOUTH, STAIRS UP."
std::string RoomSentence(const Game& game, const std::vector<std::string>& sideList);

// The player's cell in words and what he carries: "GRAND HALL. NEXT TO THE
// TABLE, TWO STEPS FROM THE NORTH DOORWAY. YOU CARRY KNIFE, LAMP."
std::string WhereSentence(const Game& game);

}  // namespace morglub
