#include "frontends/headless/ScreenDump.h"

#include <cstdio>

#include "console/Cp437.h"

namespace morglub {

std::string DumpScreen(const Screen& screen) {
  const int width = screen.Width();
  std::string out = "=== screen " + std::to_string(width) + "x" + std::to_string(Screen::kRows) + "\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= width; ++col) out += Cp437ToUtf8(screen.At(row, col).code);
    out += '\n';
  }
  out += "=== attributes\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= width; ++col) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", screen.At(row, col).attribute);
      out += hex;
    }
    out += '\n';
  }
  return out;
}

}  // namespace morglub
