/*
 * Turns the screen into text: a header with width and row count, the glyphs row by row in UTF-8,
 * then a block of attribute bytes, two hex digits per cell.
 */
#include "frontends/headless/ScreenDump.h"

#include <cstdint>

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
      constexpr char kHexDigits[] = "0123456789abcdef";
      const std::uint8_t attribute = screen.At(row, col).attribute;
      // High nibble first, so attribute 0x1E writes "1e".
      out += kHexDigits[attribute >> 4];
      out += kHexDigits[attribute & 0x0F];
    }
    out += '\n';
  }
  return out;
}

}  // namespace morglub
