// The verbs of the puzzles that the command line reaches directly: the looks
// that carry the game's hints, and the keys of the two locked doors.
#pragma once

namespace morglub {

struct Game;

// LOOK WALLS: a hint in a few rooms, the score in the court yard, the room's
// name everywhere else.
void WallView(Game& game);

// LOOK BALCONY: the garden seen from the two balconies; elsewhere nothing.
void BalconyView(Game& game);

// LOOK DEAD ...: what the body of the creature killed or met last looks like.
void LookDead(Game& game);

// UNLOCK ...: opens the bedroom door or the court-yard gate for the player
// who carries its key and stands right at it.
void UnlockDoor(Game& game);

}  // namespace morglub
