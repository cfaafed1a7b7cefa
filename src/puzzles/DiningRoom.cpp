// The dining room is one room drawn as two halves with no wall between them:
// walking off the open side enters the other half.
#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {

StepVerdict DiningRoomWestSide(Game& game) {
  return game.player.col > kGridCols ? StepVerdict::LeaveByOpenSide : StepVerdict::NotMine;
}

StepVerdict DiningRoomEastSide(Game& game) {
  return game.player.col < 1 ? StepVerdict::LeaveByOpenSide : StepVerdict::NotMine;
}

}  // namespace morglub
