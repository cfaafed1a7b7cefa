/*
 * Clears every creature slot naming the current room, except the grand hall's slot.
 */
#include "creatures/RoomSlots.h"

#include "state/Game.h"

namespace morglub {

void EmptyRoomSlots(Game& game) {
  for (std::optional<RoomCode>& slot : game.lasting.creatureSlots) {
    if (slot == game.currentRoom() && slot != place::kGrandHall) slot.reset();
  }
}

}  // namespace morglub
