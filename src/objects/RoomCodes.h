// The codes a game file may hold where a room is named.
#pragma once

#include <string_view>

#include "state/Places.h"

namespace morglub {

// Whether `code` names one of the 38 rooms of the room table.
bool IsRoomCode(std::string_view code);

}  // namespace morglub
