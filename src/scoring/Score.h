// The score: worked out afresh from the object table whenever it is shown.
#pragma once

namespace morglub {

struct Game;
class ObjectTable;

// The most a game can give: ten creatures at 200, twenty things at 50, and
// 100 for walking out of the gate.
inline constexpr int kMaxScore = 3100;
inline constexpr int kWinBonus = 100;

// The points the object table holds: 200 for each creature dead or gone to
// the U-world, 50 for each thing carried, brought to the court yard or used up.
int ComputeScore(const ObjectTable& objects);

// Shows the player's score against what the MORGLUB still holds, on the
// message lines; the title line is left for the caller to clear.
void ShowCurrentScore(Game& game);

}  // namespace morglub
