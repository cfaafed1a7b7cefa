// The command the player is typing in a room.
#pragma once

#include <string>

namespace morglub {

struct TypedLine {
  std::string text;
  int length = 0;  // kept alongside the text, not computed from it
};

}  // namespace morglub
