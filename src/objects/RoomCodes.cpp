/*
 * Answers whether a code names a room by finding it in the room table.
 */
#include "objects/RoomCodes.h"

#include "world/RoomTable.h"

namespace morglub {

bool IsRoomCode(std::string_view code) {
  return FindRoom(code) != nullptr;
}

}  // namespace morglub
