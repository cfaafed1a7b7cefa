/*
 * Picks a one-cell character for every code page 437 code. DrawableGlyphs keeps the Unicode glyph
 * where the locale's wcwidth says 1, and otherwise uses AsciiStandIn's rough ASCII likeness.
 */
#include "frontends/terminal/Glyphs.h"

#include <cwchar>

#include "console/Cp437.h"

namespace morglub {

char AsciiStandIn(std::uint8_t code) {
  if (code >= 32 && code < 127) return static_cast<char>(code);
  switch (code) {
    case 0: return ' ';
    case 1:
    case 2: return '@';   // faces
    case 3:
    case 4:
    case 5:
    case 6: return '*';   // card suits
    case 24:
    case 30: return '^';
    case 25:
    case 31: return 'v';
    case 16:
    case 26: return '>';
    case 17:
    case 27: return '<';
    case 179:
    case 186: return '|';
    case 196:
    case 205: return '-';
    case 176:
    case 177:
    case 178:
    case 219:
    case 220:
    case 221:
    case 222:
    case 223:
    case 254: return '#';  // shades and blocks
    case 255: return ' ';
    default: break;
  }
  // The single and double straight lines were caught above, so this range leaves only corners and
  // junctions.
  if (code >= 180 && code <= 218) return '+';  // the other box-drawing pieces
  return '?';
}

std::array<wchar_t, 256> DrawableGlyphs() {
  std::array<wchar_t, 256> glyphs{};
  for (int code = 0; code < 256; ++code) {
    const auto cp437 = static_cast<std::uint8_t>(code);
    const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(cp437));
    // wcwidth gives -1, 0 or 2 for unprintable, zero-width or wide glyphs, any of which would
    // shift the rest of the row.
    glyphs[static_cast<std::size_t>(code)] =
        wcwidth(glyph) == 1 ? glyph : static_cast<wchar_t>(AsciiStandIn(cp437));
  }
  return glyphs;
}

}  // namespace morglub
