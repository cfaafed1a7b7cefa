/*
 * Checks how PC colour attributes become terminal colour pairs and cell styles at each colour
 * depth. Every one of the 256 foreground and background combinations must land on a pair that has
 * been set up and holds the right terminal colours. The PC's colour order must turn into the ANSI
 * order, and the attribute byte's blink bit must come through. Terminals without colour fall back
 * to bold and reverse, and ChooseColorDepth is checked against the colours and pairs a terminal
 * reports.
 */
#include "frontends/terminal/Colors.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "frontends/terminal/Curses.h"

namespace morglub {
namespace {

// The terminal colours a pair stands for, as set up by ColorPairsFor and
// DefaultColors.
std::map<int, std::pair<int, int>> PairTable(ColorDepth depth) {
  // Pair 0 is entered first, from DefaultColors. If ColorPairsFor also gave pair 0, the emplace
  // below would fail and report it as set up twice.
  std::map<int, std::pair<int, int>> table;
  const ColorPair defaults = DefaultColors(depth);
  table[0] = {defaults.foreground, defaults.background};
  for (const ColorPair& pair : ColorPairsFor(depth)) {
    EXPECT_TRUE(table.emplace(pair.pair, std::make_pair(pair.foreground, pair.background)).second)
        << "pair " << pair.pair << " set up twice";
  }
  return table;
}

class ColorPairTest : public ::testing::TestWithParam<ColorDepth> {};

TEST_P(ColorPairTest, EveryForegroundOnEveryBackgroundHasAPairOfItsColours) {
  const ColorDepth depth = GetParam();
  const auto table = PairTable(depth);
  // kSixteen and kFull both count as sixteen colours here; only kEight folds colours 8..15 onto
  // 0..7.
  const bool sixteen = depth != ColorDepth::kEight;
  std::set<int> used;
  for (int background = 0; background < 16; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      const CellStyle style = StyleFor(foreground, background, false, depth);
      const auto found = table.find(style.pair);
      ASSERT_NE(found, table.end()) << foreground << " on " << background;
      EXPECT_LT(style.pair, 256);  // fits the 256 pairs asked of the terminal
      // With eight colours, bold makes the bright foreground; the background
      // stays dim.
      const int shownForeground = sixteen ? foreground : foreground & 7;
      const int shownBackground = sixteen ? background : background & 7;
      EXPECT_EQ(found->second, std::make_pair(TerminalColor(shownForeground, depth), TerminalColor(shownBackground, depth)))
          << foreground << " on " << background;
      EXPECT_EQ(style.bold, !sixteen && foreground >= 8) << foreground << " on " << background;
      used.insert(style.pair);
    }
  }
  // Sixteen colours need a distinct pair for each of the 16 by 16 combinations. Eight colours fold
  // onto 8 by 8 = 64 pairs.
  EXPECT_EQ(used.size(), sixteen ? 256u : 64u);
}

INSTANTIATE_TEST_SUITE_P(Depths, ColorPairTest,
                         ::testing::Values(ColorDepth::kEight, ColorDepth::kSixteen, ColorDepth::kFull));

TEST(ColorsTest, WhiteOnBlackIsTheDefaultPair) {
  for (const ColorDepth depth : {ColorDepth::kEight, ColorDepth::kSixteen, ColorDepth::kFull}) {
    // 0x07 is foreground 7 on background 0 with blink clear.
    EXPECT_EQ(StyleForAttribute(0x07, depth).pair, 0);
  }
}

TEST(ColorsTest, PcColourOrderBecomesAnsiOrder) {
  // The PC counts blue, green, red; ANSI red, green, blue.
  EXPECT_EQ(TerminalColor(1, ColorDepth::kSixteen), COLOR_BLUE);
  EXPECT_EQ(TerminalColor(4, ColorDepth::kSixteen), COLOR_RED);
  EXPECT_EQ(TerminalColor(3, ColorDepth::kSixteen), COLOR_CYAN);
  EXPECT_EQ(TerminalColor(6, ColorDepth::kSixteen), COLOR_YELLOW);  // brown
  EXPECT_EQ(TerminalColor(14, ColorDepth::kSixteen), COLOR_YELLOW + 8);
  // At kEight the bright bit is dropped, so 9 gives the same terminal colour as 1.
  EXPECT_EQ(TerminalColor(9, ColorDepth::kEight), COLOR_BLUE);
}

TEST(ColorsTest, AttributeByteGivesBlinkAndColours) {
  // Blinking yellow (14) on blue (1), as MakeAttribute(30, 1) writes it.
  const CellStyle style = StyleForAttribute(0x9E, ColorDepth::kSixteen);
  EXPECT_TRUE(style.blink);
  EXPECT_EQ(style, StyleFor(14, 1, true, ColorDepth::kSixteen));
  EXPECT_FALSE(StyleForAttribute(0x1E, ColorDepth::kSixteen).blink);
}

TEST(ColorsTest, WithoutColoursBrightIsBoldAndColouredBackgroundIsReverse) {
  // 0x70 is foreground 0 on background 7, so its coloured background becomes reverse video. 0x0E
  // is bright 14 on black, so it becomes bold.
  const CellStyle blackOnWhite = StyleForAttribute(0x70, ColorDepth::kNone);
  EXPECT_TRUE(blackOnWhite.reverse);
  EXPECT_FALSE(blackOnWhite.bold);
  const CellStyle yellowOnBlack = StyleForAttribute(0x0E, ColorDepth::kNone);
  EXPECT_TRUE(yellowOnBlack.bold);
  EXPECT_FALSE(yellowOnBlack.reverse);
  EXPECT_TRUE(ColorPairsFor(ColorDepth::kNone).empty());
}

struct DepthCase {
  bool hasColors;
  int colors;
  int pairs;
  ColorDepth expected;
};

class ChooseDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(ChooseDepthTest, FitsWhatTheTerminalOffers) {
  const auto& c = GetParam();
  EXPECT_EQ(ChooseColorDepth(c.hasColors, c.colors, c.pairs), c.expected);
}

// Both counts matter. 256 colours with only 64 pairs still gets kEight, and 8 colours with 32
// pairs gets kNone.
INSTANTIATE_TEST_SUITE_P(Terminals, ChooseDepthTest,
                         ::testing::Values(DepthCase{true, 256, 65536, ColorDepth::kFull},
                                           DepthCase{true, 16, 256, ColorDepth::kSixteen},
                                           DepthCase{true, 256, 64, ColorDepth::kEight},  // too few pairs
                                           DepthCase{true, 8, 64, ColorDepth::kEight},
                                           DepthCase{true, 8, 32, ColorDepth::kNone},
                                           DepthCase{false, 0, 0, ColorDepth::kNone}));

}  // namespace
}  // namespace morglub
