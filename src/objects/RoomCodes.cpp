#include "objects/RoomCodes.h"

#include "world/RoomTable.h"

namespace morglub {

bool IsRoomCode(std::string_view code) {
  return FindRoom(code) != nullptr;
}

bool IsOffRoomLocation(std::string_view code) {
  return code == place::kCarried || code == place::kUsedUp || code == place::kUnderworld || code == place::kNowhere;
}

}  // namespace morglub
