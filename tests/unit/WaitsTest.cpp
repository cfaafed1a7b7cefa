/*
 * Tests WaitSeconds and WaitThenClearMessageLines against a virtual clock, so no real time passes.
 * WatchedClock records the length of each sleep and runs an optional hook when a sleep begins.
 * That lets a test check both how much game time passed and what the screen showed during the
 * wait. The wait cases expect a negative length to pass no time. The clearing cases run at widths
 * 40 and 80 on a page filled with X in colour 14 on 1, so any blanked cell stands out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Waits.h"
#include "world/RoomPage.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "unit/ConsoleFixture.h"

namespace morglub {
namespace {

// A virtual clock that counts its sleeps and lets the test look at the world
// at the moment a sleep begins.
class WatchedClock : public VirtualClock {
 public:
  void SleepUntil(double until) override {
    // The length is taken before the base class moves time on. The hook also runs first, so it
    // sees the world as it was when the sleep began.
    sleeps.push_back(until - Now());
    if (onSleep) onSleep();
    VirtualClock::SleepUntil(until);
  }
  std::vector<double> sleeps;
  std::function<void()> onSleep;
};

struct WaitCase {
  double seconds;
  double elapsed;
  friend std::ostream& operator<<(std::ostream& out, const WaitCase& c) { return out << c.seconds << " s"; }
};

class WaitSecondsTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitSecondsTest, LetsExactlyThatMuchGameTimePass) {
  WatchedClock clock;
  const double start = clock.Now();
  WaitSeconds(clock, GetParam().seconds);
  EXPECT_NEAR(clock.Now() - start, GetParam().elapsed, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Seconds, WaitSecondsTest,
                         ::testing::Values(WaitCase{0.25, 0.25},  // about five clock ticks
                                           WaitCase{0, 0}, WaitCase{1, 1}, WaitCase{1.5, 1.5}, WaitCase{0.123, 0.123},
                                           WaitCase{30, 30}, WaitCase{-1, 0}));

TEST(WaitSeconds, QuarterSecondIsAboutFiveClockTicks) {
  VirtualClock clock;
  const double start = clock.Now();
  WaitSeconds(clock, 0.25);
  // 0.25 s times 18.2 is 4.55, which is within the 0.5 tolerance of 5.
  EXPECT_NEAR((clock.Now() - start) * 18.2, 5, 0.5);
}

TEST(WaitSeconds, ZeroReturnsWithoutSleeping) {
  WatchedClock clock;
  WaitSeconds(clock, 0);
  // A zero wait must not call SleepUntil at all, not even with a zero length.
  EXPECT_TRUE(clock.sleeps.empty());
}

TEST(WaitSeconds, LeavesTypedKeysWaiting) {
  WatchedClock clock;
  testing::QueueKeyboard keyboard;
  keyboard.Type("GET");
  WaitSeconds(clock, 2);
  // Waiting must neither read nor discard typed keys, so the three letters of GET are still
  // queued.
  EXPECT_EQ(keyboard.keys.size(), 3u);
  EXPECT_EQ(keyboard.discards, 0);
}

// A console on a watched clock; every cell starts as a letter so that what is
// blanked shows.
class ClearMessageLinesTest : public ::testing::TestWithParam<int> {
 protected:
  ClearMessageLinesTest() : images({}), console({keyboard, clock, sound, images}, DisplayKind::Color) {
    console.SetWidth(GetParam());
    console.SetColor(14, 1);
    for (int row = 1; row <= Screen::kRows; ++row) {
      console.Locate(row, 1);
      console.PrintText(std::string(static_cast<std::size_t>(GetParam()), 'X'), false);
    }
  }

  WatchedClock clock;
  testing::QueueKeyboard keyboard;
  SilentSound sound;
  AssetFolder images;
  Console console;
};

TEST_P(ClearMessageLinesTest, BlanksColumnsThreeToThirtyEightOfRowsTwentyAndTwentyOne) {
  const int width = GetParam();
  // The colour is changed after the fill, so the blank cells must carry 7 on 4, not the fill
  // colour.
  console.SetColor(7, 4);
  WaitThenClearMessageLines(console);
  const Cell blank{' ', MakeAttribute(7, 4)};
  const Cell untouched{'X', MakeAttribute(14, 1)};
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= width; ++col) {
      // Rows 20 and 21 are cleared over 36 columns, from 3 through 38, at both widths.
      const bool cleared = (row == 20 || row == 21) && col >= 3 && col <= 38;
      EXPECT_EQ(console.GetScreen().At(row, col), cleared ? blank : untouched) << "row " << row << " col " << col;
    }
  }
}

TEST_P(ClearMessageLinesTest, MessageStaysVisibleDuringItsSecond) {
  console.Locate(21, 3);
  console.PrintText("OUCH I STUBBED MY TOE");
  std::vector<std::string> seenDuringWait;
  // Each sleep copies the 21 characters of row 21 that the message occupies.
  clock.onSleep = [&] {
    std::string row21;
    for (int col = 3; col < 3 + 21; ++col) row21 += static_cast<char>(console.GetScreen().At(21, col).code);
    seenDuringWait.push_back(row21);
  };
  const double start = clock.Now();

  WaitThenClearMessageLines(console);

  EXPECT_NEAR(clock.Now() - start, 1.0, 1e-9);
  // Without at least one sleep, the loop below would pass without checking anything.
  ASSERT_FALSE(seenDuringWait.empty());
  for (const auto& seen : seenDuringWait) EXPECT_EQ(seen, "OUCH I STUBBED MY TOE");
  EXPECT_EQ(console.GetScreen().At(21, 3).code, ' ');
}

INSTANTIATE_TEST_SUITE_P(Widths, ClearMessageLinesTest, ::testing::Values(40, 80));

}  // namespace
}  // namespace morglub
