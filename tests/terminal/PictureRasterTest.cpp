/*
 * Checks how a picture-mode screen is shrunk to fit a terminal. Downsample reduces a grid of
 * colour indices 0..3 to a smaller one by picking a colour for each block of source pixels.
 * ChoosePictureLayout picks a layout for a given terminal size, or none when the terminal is too
 * small. Grids are written and read back as rows of digits, so each expected picture reads as it
 * looks.
 */
#include "frontends/terminal/PictureRaster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/Screen.h"

namespace morglub {
namespace {

// A grid drawn as text, one digit (colour 0..3) per pixel.
PixelGrid Grid(const std::vector<std::string>& rows) {
  // The width comes from the first row, so at least one row must be given and every row must have
  // that length.
  PixelGrid grid{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const auto& row : rows) {
    for (const char c : row) grid.colors.push_back(static_cast<std::uint8_t>(c - '0'));
  }
  return grid;
}

std::vector<std::string> Rows(const PixelGrid& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.height; ++y) {
    std::string row;
    for (int x = 0; x < grid.width; ++x) row += static_cast<char>('0' + grid.At(x, y));
    rows.push_back(row);
  }
  return rows;
}

TEST(DownsampleTest, TheColourCoveringMostOfABlockWins) {
  // Each output pixel covers a 4 by 4 block. The left block has 9 of colour 2, 6 of 0 and one 1;
  // the right block has 13 of 3 and 3 of 0.
  const PixelGrid source = Grid({
      "22223333",
      "22213333",
      "22003330",
      "00003300",
  });
  // Left: 2 against a little background and one 1; right: 3 against 0.
  EXPECT_EQ(Rows(Downsample(source, 2, 1)), (std::vector<std::string>{"23"}));
}

TEST(DownsampleTest, ALineOfOnePixelInFourSurvives) {
  // Colour 1 fills 4 of the left block's 16 pixels against 12 of colour 0, yet it wins. So
  // background 0 does not win by plain majority.
  const PixelGrid source = Grid({
      "01000000",
      "01000000",
      "01000000",
      "01000000",
  });
  // A quarter of the left block is line: it shows; the right block is empty.
  EXPECT_EQ(Rows(Downsample(source, 2, 1)), (std::vector<std::string>{"10"}));
}

// A single 2 among 15 pixels of 0 does not show, whereas the four in sixteen above did.
TEST(DownsampleTest, AStrayDotIsLostInTheBackground) {
  const PixelGrid source = Grid({
      "0000",
      "0020",
      "0000",
      "0000",
  });
  EXPECT_EQ(Rows(Downsample(source, 1, 1)), (std::vector<std::string>{"0"}));
}

// There is no background in this block: five 2s against three 1s, and the majority wins.
TEST(DownsampleTest, BetweenDrawnColoursTheLargerWins) {
  const PixelGrid source = Grid({
      "1122",
      "1222",
  });
  EXPECT_EQ(Rows(Downsample(source, 1, 1)), (std::vector<std::string>{"2"}));
}

TEST(DownsampleTest, SameSizeKeepsEveryPixel) {
  const PixelGrid source = Grid({"0123", "3210"});
  EXPECT_EQ(Rows(Downsample(source, 4, 2)), Rows(source));
}

TEST(DownsampleTest, SizesThatDoNotDivideStillCoverTheWholePicture) {
  // 5 columns into 2: the last column must still be seen.
  const PixelGrid source = Grid({"00033", "00033", "00033"});
  // Two output rows come from three source rows. Every source row is alike, so both output rows
  // must read the same.
  const PixelGrid out = Downsample(source, 2, 2);
  EXPECT_EQ(Rows(out), (std::vector<std::string>{"03", "03"}));
}

TEST(DownsampleTest, PictureOfTheScreenHalvesIntoEightyByFifty) {
  Screen screen;
  screen.Reset(ScreenMode::Picture, 40, Cell{});
  // Pixel rows 0..99 in colour 1 (both memory banks), the rest in colour 2.
  for (int y = 0; y < Screen::kPixelHeight; ++y) {
    // 0x55 repeats the bits 01 and 0xAA repeats 10, so every two-bit pixel in the byte is colour 1
    // or colour 2 respectively.
    const std::uint8_t fill = y < 100 ? 0x55 : 0xAA;
    // Even pixel rows lie in the first bank and odd rows in the bank at kOddRowsOffset, each
    // holding rows y / 2 in order. Row 5, for example, starts at kOddRowsOffset + 2 *
    // kBytesPerPixelRow.
    const std::size_t rowStart =
        (y % 2 ? Screen::kOddRowsOffset : 0) + static_cast<std::size_t>((y / 2) * Screen::kBytesPerPixelRow);
    for (int i = 0; i < Screen::kBytesPerPixelRow; ++i) screen.WritePictureMemory(rowStart + i, fill);
  }
  // Output row 24 is still colour 1 and row 25 is colour 2. So pixel row 100 falls exactly between
  // the two halves of the 50 output rows.
  const PixelGrid out = Downsample(PixelsOf(screen), 80, 50);
  EXPECT_EQ(out.At(0, 0), 1);
  EXPECT_EQ(out.At(79, 24), 1);
  EXPECT_EQ(out.At(0, 25), 2);
  EXPECT_EQ(out.At(79, 49), 2);
}

struct LayoutCase {
  int columns;
  int rows;
  std::optional<PictureLayout> expected;
};

class PictureLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayoutTest, UsesTheRoomThereIs) {
  const auto& c = GetParam();
  EXPECT_EQ(ChoosePictureLayout(c.columns, c.rows), c.expected) << c.columns << "x" << c.rows;
}

// 40 by 25 is the smallest terminal that takes a picture; one column or row less gives none. 120
// by 40 gets the same layout as 80 by 25, and 1000 by 400 goes no further than {8, 4}.
INSTANTIATE_TEST_SUITE_P(TerminalSizes, PictureLayoutTest,
                         ::testing::Values(LayoutCase{80, 25, PictureLayout{2, 1}},
                                           LayoutCase{120, 40, PictureLayout{2, 1}},
                                           LayoutCase{160, 50, PictureLayout{4, 2}},
                                           LayoutCase{200, 60, PictureLayout{4, 2}},
                                           LayoutCase{1000, 400, PictureLayout{8, 4}},  // no finer than pixels
                                           LayoutCase{79, 25, PictureLayout{1, 1}},
                                           LayoutCase{40, 25, PictureLayout{1, 1}},
                                           LayoutCase{39, 25, std::nullopt},
                                           LayoutCase{80, 24, std::nullopt}));

TEST(PictureLayoutTest, FitsInsideTheTerminal) {
  // Steps of 7 columns and 5 rows sample many sizes from 40 by 25 upward. Each must give a layout
  // no larger than the terminal.
  for (int columns = 40; columns <= 400; columns += 7) {
    for (int rows = 25; rows <= 120; rows += 5) {
      const auto layout = ChoosePictureLayout(columns, rows);
      ASSERT_TRUE(layout.has_value());
      EXPECT_LE(layout->Columns(), columns);
      EXPECT_LE(layout->Rows(), rows);
    }
  }
}

}  // namespace
}  // namespace morglub
