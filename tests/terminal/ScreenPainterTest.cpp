// The painter drawing into a real ncurses screen on a pseudo-terminal; the
// cells ncurses holds afterwards are what the player would see.
#include "frontends/terminal/ScreenPainter.h"

#include <gtest/gtest.h>

#include <string>

#include "PseudoTerminal.h"
#include "console/Screen.h"

namespace morglub {
namespace {

using testing::CellAt;
using testing::ColorsOf;
using testing::RowText;

class ScreenPainterTest : public ::testing::Test {
 protected:
  std::pair<int, int> Expected(int foreground, int background) const {
    return {TerminalColor(foreground, depth_), TerminalColor(background, depth_)};
  }

  std::string AllText() const {
    std::string text;
    for (int y = 0; y < getmaxy(stdscr); ++y) text += RowText(y) + "\n";
    return text;
  }

  testing::PseudoTerminal terminal_{25, 80};
  ColorDepth depth_ = terminal_.Session().Depth();
  ScreenPainter painter_{depth_};
  Screen screen_;
};

TEST_F(ScreenPainterTest, Xterm256ColourGetsThePcShades) { EXPECT_EQ(depth_, ColorDepth::kFull); }

TEST_F(ScreenPainterTest, FortyColumnsAreDrawnAsFortyCellsInTheMiddle) {
  screen_.Reset(ScreenMode::Text, 40, Cell{' ', 0x07});
  screen_.Put(1, 1, Cell{178, 0x1E});     // yellow shade on blue
  screen_.Put(3, 40, Cell{5, 0x8F});      // blinking white player mark
  screen_.Put(25, 2, Cell{0, 0x07});      // code 0 shows as a blank
  ASSERT_TRUE(painter_.Paint(screen_));

  const auto shade = CellAt(0, 20);
  EXPECT_EQ(shade.glyph, L'\u2593');
  EXPECT_EQ(ColorsOf(shade), Expected(14, 1));
  EXPECT_FALSE(shade.attributes & A_BLINK);

  const auto mark = CellAt(2, 59);
  EXPECT_EQ(mark.glyph, L'\u2663');
  EXPECT_EQ(ColorsOf(mark), Expected(15, 0));
  EXPECT_TRUE(mark.attributes & A_BLINK);

  EXPECT_EQ(CellAt(24, 21).glyph, L' ');
  // Nothing is stretched into the margins.
  EXPECT_EQ(CellAt(0, 19).glyph, L' ');
  EXPECT_EQ(CellAt(0, 21).glyph, L' ');
}

TEST_F(ScreenPainterTest, RedrawsOnlyWhenTheScreenChanged) {
  screen_.Put(1, 1, Cell{'A', 0x07});
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_FALSE(painter_.Paint(screen_));
  screen_.Put(1, 1, Cell{'B', 0x07});
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_EQ(CellAt(0, 0).glyph, L'B');
  painter_.ForceRepaint();
  EXPECT_TRUE(painter_.Paint(screen_));
}

TEST_F(ScreenPainterTest, ATooSmallTerminalAsksToGrowAndTheGameComesBack) {
  screen_.Put(1, 1, Cell{'G', 0x07});  // 80 columns wide
  terminal_.Resize(25, 60);
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_NE(AllText().find(ScreenPainter::TooSmallMessage(80, 25)), std::string::npos) << AllText();
  EXPECT_NE(CellAt(0, 0).glyph, L'G');

  terminal_.Resize(25, 80);
  painter_.ForceRepaint();
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_EQ(CellAt(0, 0).glyph, L'G');
  EXPECT_EQ(AllText().find("Please"), std::string::npos);
}

TEST_F(ScreenPainterTest, AFortyColumnRoomStillAsksForEightyColumns) {
  screen_.Reset(ScreenMode::Text, 40, Cell{' ', 0x07});  // a room on a colour display: other pages need 80
  terminal_.Resize(25, 60);
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_TRUE(painter_.TooSmall());
  EXPECT_NE(AllText().find(ScreenPainter::TooSmallMessage(80, 25)), std::string::npos) << AllText();

  terminal_.Resize(25, 80);
  painter_.ForceRepaint();
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_FALSE(painter_.TooSmall());
}

TEST_F(ScreenPainterTest, TheMessageWrapsOnAVeryNarrowTerminal) {
  terminal_.Resize(10, 20);
  ASSERT_TRUE(painter_.Paint(screen_));
  const std::string text = AllText();
  for (const char* word : {"Please", "make", "terminal", "80x25"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word << " missing from\n" << text;
  }
}

TEST_F(ScreenPainterTest, MonochromeGraphicsPagesAreWhiteOnBlack) {
  screen_.Reset(ScreenMode::MonoGraphics, 80, Cell{' ', 0x07});
  screen_.Put(5, 10, Cell{'M', 0x4E});
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_EQ(CellAt(4, 9).glyph, L'M');
  EXPECT_EQ(ColorsOf(CellAt(4, 9)), Expected(7, 0));
}

class PicturePainterTest : public ScreenPainterTest {
 protected:
  void SetUp() override {
    screen_.Reset(ScreenMode::Picture, 40, Cell{' ', 0});
    screen_.SetPictureColors(0, 1);
  }

  // Fills pixel rows [from, to) with colour `color` (0..3).
  void FillRows(int from, int to, int color) {
    const auto byte = static_cast<std::uint8_t>(color * 0x55);
    for (int y = from; y < to; ++y) {
      const std::size_t start =
          (y % 2 ? Screen::kOddRowsOffset : 0) + static_cast<std::size_t>((y / 2) * Screen::kBytesPerPixelRow);
      for (int i = 0; i < Screen::kBytesPerPixelRow; ++i) screen_.WritePictureMemory(start + i, byte);
    }
  }
};

TEST_F(PicturePainterTest, PixelsBecomeHalfBlocksInThePaletteColours) {
  FillRows(0, 100, 1);    // cyan
  FillRows(100, 104, 2);  // magenta
  FillRows(104, 200, 3);  // white
  ASSERT_TRUE(painter_.Paint(screen_));

  // Row 12 holds pixel rows 96..99 above 100..103.
  const auto split = CellAt(12, 40);
  EXPECT_EQ(split.glyph, L'\u2580');
  EXPECT_EQ(ColorsOf(split), Expected(3, 5));
  // Row 5 is all cyan, row 20 all white: one colour, drawn as background.
  EXPECT_EQ(ColorsOf(CellAt(5, 0)).second, TerminalColor(3, depth_));
  EXPECT_EQ(ColorsOf(CellAt(20, 79)).second, TerminalColor(7, depth_));
}

TEST_F(PicturePainterTest, TheEvenPaletteAndTheBackgroundColourAreUsed) {
  screen_.SetPictureColors(1, 0);  // blue background, green-red-brown
  FillRows(0, 100, 3);
  ASSERT_TRUE(painter_.Paint(screen_));
  EXPECT_EQ(ColorsOf(CellAt(3, 3)).second, TerminalColor(6, depth_));   // brown
  EXPECT_EQ(ColorsOf(CellAt(20, 3)).second, TerminalColor(1, depth_));  // background
}

TEST_F(PicturePainterTest, TextCoversItsCellOfThePicture) {
  FillRows(0, 200, 2);
  screen_.Put(1, 1, Cell{'M', 3});
  screen_.Put(25, 40, Cell{'!', 3});
  ASSERT_TRUE(painter_.Paint(screen_));

  // Each of the 40 text cells is two terminal cells wide at 80x25.
  const auto letter = CellAt(0, 0);
  EXPECT_EQ(letter.glyph, L'M');
  EXPECT_EQ(ColorsOf(letter), Expected(7, 0));
  EXPECT_EQ(ColorsOf(CellAt(0, 1)).second, TerminalColor(0, depth_));
  EXPECT_EQ(CellAt(24, 78).glyph, L'!');
  // A cell without text shows the picture.
  EXPECT_EQ(ColorsOf(CellAt(0, 2)).second, TerminalColor(5, depth_));
}

TEST_F(PicturePainterTest, ABiggerTerminalGivesAFinerPicture) {
  terminal_.Resize(50, 160);
  FillRows(2, 4, 1);
  ASSERT_TRUE(painter_.Paint(screen_));
  // 160x50 cells are 160x100 half-block pixels of 2x2 each: pixel rows 2..3
  // are the lower half of terminal row 0 (at 80x25 they would be the upper).
  for (const int x : {0, 159}) {
    const auto top = CellAt(0, x);
    EXPECT_EQ(top.glyph, L'\u2580');
    EXPECT_EQ(ColorsOf(top), Expected(0, 3)) << "column " << x;
  }
}

}  // namespace
}  // namespace morglub
