#include "objects/RoomCodes.h"

#include "world/RoomTable.h"

namespace morglub {

bool IsRoomCode(std::string_view code) {
  return FindRoom(code) != nullptr;
}

bool IsOffRoomLocation(std::string_view code) {
  return code == kCarried || code == kUsedUp || code == kUnderworld || code == kNowhere;
}

}  // namespace morglub
