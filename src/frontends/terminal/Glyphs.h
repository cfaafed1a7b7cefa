// The character each code page 437 code is drawn with on this terminal: its
// Unicode glyph where the locale can show it in one cell, else the nearest
// plain ASCII sign, so that a room stays readable on a terminal without
// Unicode.
#pragma once

#include <array>
#include <cstdint>

namespace morglub {

// Reads the current locale (LC_CTYPE); code 0 is drawn as a blank.
std::array<wchar_t, 256> DrawableGlyphs();

// The ASCII stand-in for a code.
char AsciiStandIn(std::uint8_t code);

}  // namespace morglub
