#include "objects/RoomCodes.h"

#include <algorithm>

namespace morglub {

bool IsRoomCode(std::string_view code) {
  return std::find(kRoomCodes.begin(), kRoomCodes.end(), code) != kRoomCodes.end();
}

bool IsOffRoomLocation(std::string_view code) {
  return code == kCarried || code == kUsedUp || code == kUnderworld || code == kNowhere;
}

}  // namespace morglub
