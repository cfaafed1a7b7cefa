// The dining room is one room drawn as two halves with no wall between them:
// walking off the open side enters the other half.
#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {

StepVerdict DiningRoomOpenSides(Game& game) {
  const RoomCode& room = game.currentRoom();
  const int col = game.player.col;
  if (room == place::kDiningRoomWest && col > kGridCols) return StepVerdict::LeaveByOpenSide;
  if (room == place::kDiningRoomEast && col < 1) return StepVerdict::LeaveByOpenSide;
  return StepVerdict::NotMine;
}

}  // namespace morglub
