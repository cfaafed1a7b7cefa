// Code page 437 glyphs as Unicode. Codes 1..31 and 127 are pictures on the
// PC's screen (smileys, card suits, arrows), not control characters.
#pragma once

#include <cstdint>
#include <string>

namespace morglub {

char32_t Cp437ToUnicode(std::uint8_t code);
// The glyph as UTF-8; code 0 is drawn as a blank.
std::string Cp437ToUtf8(std::uint8_t code);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace morglub
