#include <gtest/gtest.h>

#include <vector>

#include "SignalMeasures.h"
#include "frontends/audio/StreamSchedule.h"
#include "frontends/audio/TimerChip.h"

namespace morglub {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kLead = 768;
constexpr std::int64_t kMostLead = 768 + 4 * 512;
constexpr double kGameStart = 43200.0;

class StreamScheduleTest : public ::testing::Test {
 protected:
  StreamScheduleTest() { schedule_.Start(kGameStart); }
  StreamSchedule schedule_{kRate, kLead, kMostLead};
};

TEST_F(StreamScheduleTest, NoteStartedNowLiesTheLeadAheadOfTheStream) {
  const SynthNote placed = schedule_.Place(Note{kGameStart, 500, 0.1}, kGameStart, 0);
  EXPECT_EQ(placed.start, kLead);
  EXPECT_EQ(placed.length, 4800);
  // Later notes keep their distance in game time.
  const SynthNote later = schedule_.Place(Note{kGameStart + 2.5, 500, 0.1}, kGameStart + 0.01, 512);
  EXPECT_EQ(later.start, kLead + 2.5 * kRate);
}

TEST_F(StreamScheduleTest, NotesThatMeetInGameTimeMeetInTheStream) {
  // Tone(100, 1) then Tone(120, 3): lengths that are no whole number of samples.
  const double first = 1 / 18.2;
  const double second = 3 / 18.2;
  const double t = kGameStart + 0.123457;
  const SynthNote a = schedule_.Place(Note{t, 100, first}, kGameStart, 0);
  const SynthNote b = schedule_.Place(Note{t + first, 120, second}, kGameStart, 0);
  EXPECT_EQ(b.start, a.start + a.length);
}

struct PitchCase {
  double asked;
  double made;
};

class TimerChipTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(TimerChipTest, PitchIsTheNearestTheTimerChipCanMake) {
  const PitchCase& c = GetParam();
  EXPECT_NEAR(TimerChipPitch(c.asked), c.made, 1e-3);
  StreamSchedule schedule(kRate, kLead, kMostLead);
  schedule.Start(kGameStart);
  EXPECT_NEAR(schedule.Place(Note{kGameStart, c.asked, 1}, kGameStart, 0).frequency, c.made, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(GamePitches, TimerChipTest,
                         ::testing::Values(PitchCase{100, 99.9985}, PitchCase{440, 439.9639},
                                           PitchCase{1000, 1000.1525}, PitchCase{2500, 2501.4298},
                                           PitchCase{4000, 4003.9664}, PitchCase{7000, 7018.7176},
                                           // The divisor is a 16-bit count: 0 stands for 65536.
                                           PitchCase{10, 18.2065}, PitchCase{0, 0}));

TEST_F(StreamScheduleTest, StreamAheadOfTheMappingIsAnchoredAfresh) {
  // The device has taken more than the mapping expected: a note started now
  // would already be past. It is placed the lead ahead of the stream instead.
  const SynthNote placed = schedule_.Place(Note{kGameStart + 1, 500, 0.1}, kGameStart + 1, 50000);
  EXPECT_EQ(placed.start, 50000 + kLead);
  // And the notes after it keep to the new anchor.
  EXPECT_EQ(schedule_.Place(Note{kGameStart + 2, 500, 0.1}, kGameStart + 1, 50000).start, 50000 + kLead + kRate);
}

TEST_F(StreamScheduleTest, StalledDeviceIsAnchoredAfresh) {
  // Ten seconds of game time, but the device has taken only one second.
  const SynthNote placed = schedule_.Place(Note{kGameStart + 10, 500, 0.1}, kGameStart + 10, kRate);
  EXPECT_EQ(placed.start, kRate + kLead);
}

TEST_F(StreamScheduleTest, OrdinaryJitterKeepsTheAnchor) {
  // The device takes its buffers a little early or late: within the band the
  // mapping stays as it was, so a tune placed note by note stays in time.
  for (const std::int64_t rendered : {0, 512, 1024, 1536}) {
    const double now = kGameStart + 0.02;
    EXPECT_EQ(schedule_.Place(Note{now, 500, 0.1}, now, rendered).start, kLead + 960) << rendered;
  }
}

}  // namespace
}  // namespace morglub
