// Code page 437 glyphs as Unicode. Codes 1..31 and 127 are pictures on the
// PC's screen (smileys, card suits, arrows), not control characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morglub {

char32_t Cp437ToUnicode(std::uint8_t code);
// The glyph as UTF-8; code 0 is drawn as a blank.
std::string Cp437ToUtf8(std::uint8_t code);
void AppendUtf8(std::string& out, char32_t codePoint);

// The code whose glyph is `codePoint`, if the code page has it; ASCII is
// itself.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// The character that starts at `pos` in the UTF-8 `text`, moving `pos` past
// it; nothing, with `pos` left where it was, for a broken sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace morglub
