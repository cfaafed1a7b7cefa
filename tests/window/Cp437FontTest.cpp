// The glyphs come from Unifont through the game's code page table, and a
// font file that lacks a glyph or has a wide one is refused by name.
#include <gtest/gtest.h>

#include <sstream>

#include "frontends/window/Cp437Font.h"

namespace morglub {
namespace {

int LitPixels(const Cp437Font& font, std::uint8_t code) {
  int lit = 0;
  for (int y = 0; y < Cp437Font::kHeight; ++y) {
    for (int x = 0; x < Cp437Font::kWidth; ++x) lit += font.Lit(code, x, y) ? 1 : 0;
  }
  return lit;
}

TEST(Cp437FontTest, InstalledFontGivesThePcGlyphs) {
  const Cp437Font font = LoadUnifontHex(DefaultFontFile());
  EXPECT_EQ(LitPixels(font, 0), 0);
  EXPECT_EQ(LitPixels(font, ' '), 0);
  EXPECT_EQ(LitPixels(font, 219), Cp437Font::kWidth * Cp437Font::kHeight);  // the full block
  // The lower half block (220) lights exactly the lower eight rows.
  for (int y = 0; y < Cp437Font::kHeight; ++y) EXPECT_EQ(font.Lit(220, 0, y), y >= 8) << y;
  // Codes 1 and 2 are the two smileys, not control characters: drawn, and
  // different from each other.
  EXPECT_GT(LitPixels(font, 1), 10);
  EXPECT_GT(LitPixels(font, 2), LitPixels(font, 1));
}

std::string HexLine(char32_t codePoint, const std::string& digits) {
  std::ostringstream line;
  line << std::uppercase << std::hex;
  line.width(4);
  line.fill('0');
  line << static_cast<unsigned>(codePoint) << ':' << digits << '\n';
  return line.str();
}

TEST(Cp437FontTest, FontWithoutTheSmileyIsRefusedNamingTheCode) {
  std::istringstream in(HexLine('A', std::string(32, 'F')));
  try {
    ReadUnifontHex(in, "tiny.hex");
    FAIL() << "a font of one glyph was taken";
  } catch (const FontError& error) {
    EXPECT_STREQ(error.what(), "tiny.hex: no glyph for code 1 of code page 437");
  }
}

TEST(Cp437FontTest, WideGlyphIsRefused) {
  std::istringstream in(HexLine(0x263A, std::string(64, '0')));
  EXPECT_THROW(ReadUnifontHex(in, "wide.hex"), FontError);
}

TEST(Cp437FontTest, MissingFileIsNamed) {
  try {
    LoadUnifontHex("/nowhere/unifont.hex");
    FAIL();
  } catch (const FontError& error) {
    EXPECT_NE(std::string(error.what()).find("/nowhere/unifont.hex"), std::string::npos);
  }
}

}  // namespace
}  // namespace morglub
