// The screen as text: the glyphs row by row, then the attribute bytes in hex.
#pragma once

#include <string>

#include "console/Screen.h"

namespace morglub {

std::string DumpScreen(const Screen& screen);

}  // namespace morglub
