/*
 * Checks the table of wide characters drawn for each of the 256 PC codes, which follows the
 * LC_CTYPE locale. Under UTF-8, code 0 is a space and every other code is its code page 437 glyph.
 * Under the plain C locale, every code falls back to a printable ASCII character.
 */
#include "frontends/terminal/Glyphs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "console/Cp437.h"

namespace morglub {
namespace {

// Switches LC_CTYPE for one test and back.
class LocaleTest : public ::testing::Test {
 protected:
  // Passing nullptr only reads the current name. It is copied into a string because a later
  // setlocale call may overwrite the returned text.
  void SetUp() override { saved_ = std::setlocale(LC_CTYPE, nullptr); }
  void TearDown() override { std::setlocale(LC_CTYPE, saved_.c_str()); }
  std::string saved_;
};

TEST_F(LocaleTest, AUtf8TerminalShowsEveryCodeAsItsPcGlyph) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  const auto glyphs = DrawableGlyphs();
  EXPECT_EQ(glyphs[0], L' ');
  for (int code = 1; code < 256; ++code) {
    EXPECT_EQ(static_cast<char32_t>(glyphs[static_cast<std::size_t>(code)]),
              Cp437ToUnicode(static_cast<std::uint8_t>(code)))
        << "code " << code;
  }
}

TEST_F(LocaleTest, AnAsciiTerminalGetsPrintableStandIns) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const auto glyphs = DrawableGlyphs();
  for (int code = 0; code < 256; ++code) {
    const wchar_t glyph = glyphs[static_cast<std::size_t>(code)];
    EXPECT_TRUE(glyph >= 32 && glyph < 127) << "code " << code << " drawn as " << static_cast<int>(glyph);
  }
  EXPECT_EQ(glyphs['A'], L'A');
  EXPECT_EQ(glyphs[178], L'#');  // wall shade
  EXPECT_EQ(glyphs[186], L'|');
  EXPECT_EQ(glyphs[205], L'-');
  EXPECT_EQ(glyphs[201], L'+');
}

}  // namespace
}  // namespace morglub
