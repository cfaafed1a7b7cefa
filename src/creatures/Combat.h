// One round of a fight between the player and the creature standing on his
// cell. Each round is one strike, the creature's and the player's in turn.
#pragma once

namespace morglub {

struct Game;

// Runs one round with the creature of game.creature as the last turn left it.
// Ends in the creature's death (KillCreature), the player's (PlayerKilled: the
// game ends, and the round stops there) or neither; WHEAT carried to the
// TRIBBLE turns the round into a friendship instead.
void FightRound(Game& game);

}  // namespace morglub
