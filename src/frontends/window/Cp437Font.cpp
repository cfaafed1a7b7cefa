/*
 * Builds the code-page-437 font from a Unifont hex stream. It first maps the Unicode code point of
 * each code 1..255 to the codes drawn with it. It then reads lines until every wanted code point
 * has a glyph, turning each 32-digit line into 16 row bytes. Code 0 is never asked for and stays
 * blank. A glyph that is missing, not 8 pixels wide, or written with non-hex digits throws
 * FontError.
 */
#include "frontends/window/Cp437Font.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/Cp437.h"

namespace morglub {
namespace {

constexpr std::size_t kNarrowGlyphDigits = 2 * Cp437Font::kHeight;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

Cp437Font ReadUnifontHex(std::istream& in, const std::string& sourceName) {
  // Unicode code point -> the codes drawn with it (one, in this code page).
  std::map<char32_t, std::vector<std::uint8_t>> wanted;
  for (int code = 1; code < 256; ++code) {
    wanted[Cp437ToUnicode(static_cast<std::uint8_t>(code))].push_back(static_cast<std::uint8_t>(code));
  }
  Cp437Font font;
  std::string line;
  // Reading stops as soon as the last wanted glyph is set, so the rest of the file is never read.
  while (std::getline(in, line) && !wanted.empty()) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const char32_t codePoint = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    const auto found = wanted.find(codePoint);
    if (found == wanted.end()) continue;
    const std::string digits = line.substr(colon + 1);
    if (digits.size() != kNarrowGlyphDigits) {
      throw FontError(sourceName + ": the glyph of U+" + line.substr(0, colon) + " is not 8x16");
    }
    Cp437Font::Glyph glyph{};
    for (std::size_t row = 0; row < glyph.size(); ++row) {
      const int high = HexValue(digits[2 * row]);
      const int low = HexValue(digits[2 * row + 1]);
      if (high < 0 || low < 0) throw FontError(sourceName + ": bad hex digits for U+" + line.substr(0, colon));
      // Each row is two hex digits: "3C" gives 3*16+12 = 60, binary 00111100, lighting pixels 2..5
      // counted from the left.
      glyph[row] = static_cast<std::uint8_t>(high * 16 + low);
    }
    for (const std::uint8_t code : found->second) font.SetGlyph(code, glyph);
    wanted.erase(found);
  }
  if (!wanted.empty()) {
    int firstMissing = 255;
    // Reports the lowest code still without a glyph, whatever order the map keeps.
    for (const auto& [codePoint, codes] : wanted) firstMissing = std::min<int>(firstMissing, codes.front());
    throw FontError(sourceName + ": no glyph for code " + std::to_string(firstMissing) + " of code page 437");
  }
  return font;
}

Cp437Font LoadUnifontHex(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw FontError("cannot read the font " + file.string() + " (Debian package unifont)");
  return ReadUnifontHex(in, file.string());
}

std::filesystem::path DefaultFontFile() { return MORGLUB_FONT_FILE; }

}  // namespace morglub
