// LOOK WALLS in the court yard shows the score on the message lines: white
// on blue on a colour display; on any other display in the colours already
// in force, which are those of the typed command's echo.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "RoomEntryFixture.h"

namespace morglub::testing {
namespace {

// The score lines stand only while the score is shown; the message lines are
// looked at as they are when the player's own score line comes, with the
// title and the MORGLUB's line already written above it.
class ScoreLinesWatch : public TextListener {
 public:
  explicit ScoreLinesWatch(const Console& console) : console_(console) {}

  void TextWritten(int row, int, std::string_view text) override {
    if (row != kPlayerLineRow || text.find("TESTER") == std::string_view::npos) return;
    const Screen& screen = console_.GetScreen();
    title = screen.At(20, 3).attribute;
    morglubLine = screen.At(21, 3).attribute;
    echo = screen.At(20, 22).attribute;
    for (int col = 22; col < 32; ++col) echoText += static_cast<char>(screen.At(20, col).code);
  }

  std::optional<std::uint8_t> title;
  std::optional<std::uint8_t> morglubLine;
  std::optional<std::uint8_t> echo;
  std::string echoText;

 private:
  static constexpr int kPlayerLineRow = 22;
  const Console& console_;
};

constexpr std::uint8_t kWhiteOnBlue = 0x17;

struct ScoreColoursCase {
  ColorDisplay display;
  bool whiteOnBlue;  // else the echo's colours
};

std::string DisplayName(const ScoreColoursCase& c) {
  return c.display == kColor ? "Colour" : c.display == kMono ? "Monochrome" : "Neither";
}

std::ostream& operator<<(std::ostream& out, const ScoreColoursCase& c) { return out << DisplayName(c); }

class CourtYardScoreColours : public ::testing::TestWithParam<ScoreColoursCase> {};

TEST_P(CourtYardScoreColours, LookWalls) {
  const ScoreColoursCase& c = GetParam();
  RoomEntryFixture f;
  f.game.playerName = "TESTER";
  f.Enter("G1", c.display);
  ScoreLinesWatch watch(f.console);
  f.console.SetTextListener(&watch);
  f.TypeLine("LOOK WALLS");
  f.console.SetTextListener(nullptr);

  ASSERT_TRUE(watch.title.has_value()) << "the player's score line was never written";
  ASSERT_EQ(watch.echoText, "LOOK WALLS") << "the echo was gone before the score came";
  const std::uint8_t expected = c.whiteOnBlue ? kWhiteOnBlue : *watch.echo;
  EXPECT_NE(*watch.echo, kWhiteOnBlue);
  EXPECT_EQ(*watch.title, expected);
  EXPECT_EQ(*watch.morglubLine, expected);
}

INSTANTIATE_TEST_SUITE_P(Displays, CourtYardScoreColours,
                         ::testing::Values(ScoreColoursCase{kColor, true}, ScoreColoursCase{kMono, false},
                                           ScoreColoursCase{kNeither, false}),
                         [](const ::testing::TestParamInfo<ScoreColoursCase>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace morglub::testing
