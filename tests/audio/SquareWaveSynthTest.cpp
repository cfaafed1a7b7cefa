#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SignalMeasures.h"
#include "frontends/audio/SquareWaveSynth.h"
#include "frontends/audio/TimerChip.h"

namespace morglub {
namespace {

using testing::Samples;

constexpr int kRate = 48000;

class SynthTest : public ::testing::Test {
 protected:
  // Renders in pieces of an odd size, the way a device asks for buffers.
  static Samples Render(SquareWaveSynth& synth, std::size_t count, std::size_t piece = 333) {
    Samples out(count);
    for (std::size_t done = 0; done < count; done += piece) {
      synth.Render(std::span(out).subspan(done, std::min(piece, count - done)));
    }
    return out;
  }
  Samples Render(const std::vector<SynthNote>& notes, std::size_t count) {
    SquareWaveSynth synth(settings_);
    for (const SynthNote& note : notes) synth.Add(note);
    return Render(synth, count);
  }
  double Level() const { return settings_.level; }
  std::int64_t Fade() const { return std::llround(settings_.fadeSeconds * kRate); }

  SquareWaveSynth::Settings settings_;
};

std::int64_t SampleCount(double seconds) { return std::llround(seconds * kRate); }

// A note is heard (2% of the level) from its start sample to its end sample.
struct TimingCase {
  double pitch;
  std::int64_t start;
  std::int64_t length;
  friend std::ostream& operator<<(std::ostream& out, const TimingCase& c) {
    return out << c.pitch << " Hz from " << c.start << " for " << c.length;
  }
};

class NoteTimingTest : public SynthTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(NoteTimingTest, SoundsFromItsStartSampleToItsEnd) {
  const TimingCase& c = GetParam();
  const std::int64_t end = c.start + c.length;
  const Samples out = Render({{c.start, c.length, c.pitch}}, static_cast<std::size_t>(end + 2000));
  const auto audible = [&](std::int64_t i) { return std::abs(out[static_cast<std::size_t>(i)]) >= 0.02 * Level(); };

  std::int64_t first = -1;
  std::int64_t last = -1;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(out.size()); ++i) {
    if (!audible(i)) continue;
    if (first < 0) first = i;
    last = i;
  }
  EXPECT_GE(first, c.start);
  EXPECT_LE(first, c.start + 12);
  EXPECT_LT(last, end);
  EXPECT_GE(last, end - 12);
  // Nothing at all beyond the reach of the edges' smoothing.
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(out.size()); ++i) {
    if (i < c.start - SquareWaveSynth::kLookAhead || i >= end + SquareWaveSynth::kLookAhead) {
      ASSERT_EQ(out[static_cast<std::size_t>(i)], 0.0f) << "sample " << i;
    }
  }
  // Full level between the fades.
  double sumOfSquares = 0;
  for (std::int64_t i = c.start + Fade(); i < end - Fade(); ++i)
    sumOfSquares += std::pow(out[static_cast<std::size_t>(i)], 2);
  EXPECT_NEAR(std::sqrt(sumOfSquares / static_cast<double>(c.length - 2 * Fade())), Level(), 0.05 * Level());
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteTimingTest,
                         ::testing::Values(TimingCase{200, 1000, 4800}, TimingCase{1000.15, 4321, 5280},
                                           TimingCase{2501.43, 100, 2400}, TimingCase{99.998, 500, 1000}));

TEST_F(SynthTest, KeyClickIsAShortPulse) {
  // Tone(100, 0.05): about 2.7 ms, less than a half period of 100 Hz.
  const std::int64_t length = SampleCount(0.05 / 18.2);
  const Samples out = Render({{1000, length, TimerChipPitch(100)}}, 2000);
  EXPECT_GT(testing::Peak(out), 0.9 * Level());
  double energy = 0;
  for (std::size_t i = 1000; i < static_cast<std::size_t>(1000 + length); ++i) energy += out[i] * out[i];
  EXPECT_GT(energy, 0.5 * Level() * Level() * static_cast<double>(length));
}

// Jumps where a note starts or stops, against the level: a square wave cut
// on and off without care jumps by the whole level there.
struct ClickCase {
  double pitch;
  double seconds;
  friend std::ostream& operator<<(std::ostream& out, const ClickCase& c) {
    return out << c.pitch << " Hz for " << c.seconds << " s";
  }
};

class ClickTest : public SynthTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, NoteEdgesDoNotJump) {
  const ClickCase& c = GetParam();
  const std::int64_t start = 1000;
  const std::int64_t length = SampleCount(c.seconds);
  const std::int64_t end = start + length;
  const Samples out = Render({{start, length, c.pitch}}, static_cast<std::size_t>(end + 1000));
  const std::size_t s = static_cast<std::size_t>(start);
  const std::size_t e = static_cast<std::size_t>(end);
  const double atEdges = std::max(testing::LargestStep(out, s - 4, s + 5), testing::LargestStep(out, e - 4, e + 5));
  const Samples naive = testing::NaiveSquare(c.pitch, static_cast<std::size_t>(length), kRate, Level());
  const double naiveAtStart = std::abs(naive.front());

  EXPECT_LT(atEdges, 0.03 * Level());
  EXPECT_LT(atEdges, naiveAtStart / 30);
  RecordProperty("edge_jump_of_level_x1000", static_cast<int>(std::lround(1000 * atEdges / Level())));
}

INSTANTIATE_TEST_SUITE_P(Tones, ClickTest,
                         ::testing::Values(ClickCase{TimerChipPitch(100), 0.05 / 18.2},  // the key click
                                           ClickCase{TimerChipPitch(100), 2 / 18.2},
                                           ClickCase{TimerChipPitch(440), 0.1},
                                           ClickCase{TimerChipPitch(2000), 2 / 18.2},
                                           ClickCase{TimerChipPitch(4000), 0.05}));

TEST_F(SynthTest, NoteSplitInTwoSoundsLikeOneNote) {
  const double pitch = TimerChipPitch(523);
  const Samples whole = Render({{500, 9000, pitch}}, 10000);
  const Samples split = Render({{500, 4321, pitch}, {4821, 4679, pitch}}, 10000);
  for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(split[i], whole[i], 1e-6) << "sample " << i;
}

// A change of pitch from one note to the next carries the phase on: the
// half-cycle across the change lasts between the two half periods, never
// longer (a restart of the phase on a high half) or shorter (on a low one).
class JunctionTest : public SynthTest, public ::testing::WithParamInterface<double> {};

TEST_P(JunctionTest, ChangeOfPitchKeepsThePhase) {
  const double lower = TimerChipPitch(440);
  const double higher = TimerChipPitch(660);
  // The first note ends at the wanted phase of its tenth cycle.
  const auto firstLength = static_cast<std::int64_t>(std::lround((9 + GetParam()) * kRate / lower));
  const Samples out = Render({{0, firstLength, lower}, {firstLength, 2000, higher}}, 3000);

  const auto crossings = testing::Crossings(out, 200, static_cast<std::size_t>(firstLength + 1500), false);
  const double shortest = 0.5 * kRate / higher;
  const double longest = 0.5 * kRate / lower;
  ASSERT_GT(crossings.size(), 10u);
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    const double halfCycle = crossings[i] - crossings[i - 1];
    EXPECT_GE(halfCycle, shortest - 0.5) << "at sample " << crossings[i];
    EXPECT_LE(halfCycle, longest + 0.5) << "at sample " << crossings[i];
  }
  // And no dip in the level across the change.
  const std::size_t junction = static_cast<std::size_t>(firstLength);
  EXPECT_GT(testing::Peak(std::span(out).subspan(junction - 60, 120)), 0.95 * Level());
}

INSTANTIATE_TEST_SUITE_P(PhasesAtTheChange, JunctionTest, ::testing::Values(0.2, 0.4, 0.7, 0.9));

TEST_F(SynthTest, ShortGapBetweenNotesIsSoundedThrough) {
  const double pitch = TimerChipPitch(700);
  const Samples joined = Render({{500, 3000, pitch}, {3500, 3000, pitch}}, 7000);
  for (const std::int64_t late : {1, 30, 180}) {  // up to 3.75 ms
    const Samples out = Render({{500, 3000, pitch}, {3500 + late, 3000 - late, pitch}}, 7000);
    for (std::size_t i = 0; i < joined.size(); ++i) ASSERT_NEAR(out[i], joined[i], 1e-6) << late << ", sample " << i;
  }
}

TEST_F(SynthTest, LongerGapIsSilentAndTheNextNoteStartsAfresh) {
  const double pitch = TimerChipPitch(700);
  const std::int64_t gap = 480;  // 10 ms
  const Samples out = Render({{500, 3000, pitch}, {3500 + gap, 3000, pitch}}, 8000);
  const auto gapStart = static_cast<std::size_t>(3500 + SquareWaveSynth::kLookAhead);
  const auto gapEnd = static_cast<std::size_t>(3500 + gap - SquareWaveSynth::kLookAhead);
  for (std::size_t i = gapStart; i < gapEnd; ++i) ASSERT_EQ(out[i], 0.0f) << "sample " << i;
  // Afresh: the second note's samples are the first note's, moved.
  const Samples alone = Render({{500, 3000, pitch}}, 3600);
  for (std::size_t i = 400; i < 3600; ++i) ASSERT_NEAR(out[i + 3000 + gap], alone[i], 1e-6) << "sample " << i;
}

TEST_F(SynthTest, NoteAlreadyDueStartsAtOnceWithItsWholeLength) {
  SquareWaveSynth synth(settings_);
  Render(synth, 1000);
  synth.Add({200, 2400, TimerChipPitch(1000)});
  const Samples out = Render(synth, 4000);
  // It starts within the look-ahead of the next sample and lasts 2400 samples.
  const std::size_t firstDrawn = SquareWaveSynth::kLookAhead;
  std::size_t first = out.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (std::abs(out[i]) < 0.02 * Level()) continue;
    first = std::min(first, i);
    last = i;
  }
  EXPECT_GE(first, firstDrawn);
  EXPECT_LE(first, firstDrawn + 12);
  EXPECT_NEAR(static_cast<double>(last + 1 - firstDrawn), 2400, 12);
}

TEST_F(SynthTest, NoteThatBeginsWhileAnotherSoundsCutsItShort) {
  const double lower = TimerChipPitch(300);
  const double higher = TimerChipPitch(1200);
  const Samples out = Render({{0, 20000, lower}, {6000, 4000, higher}}, 20000);
  EXPECT_NEAR(testing::MeasuredPitch(out, 500, 5500, kRate), lower, 0.01);
  EXPECT_NEAR(testing::MeasuredPitch(out, 6500, 9500, kRate), higher, 0.1);
  // The first note does not come back after the second.
  EXPECT_LT(testing::Peak(std::span(out).subspan(10000 + SquareWaveSynth::kLookAhead)), 1e-6);
}

TEST_F(SynthTest, SilentNotesMakeNoSound) {
  const Samples out = Render({{100, 1000, 0}, {1200, 1000, -50}, {2400, 1000, 30000}, {3600, 0, 440}}, 5000);
  EXPECT_EQ(testing::Peak(out), 0.0);
}

TEST_F(SynthTest, PiecesOfAnySizeRenderTheSameSound) {
  const std::vector<SynthNote> notes = {
      {100, 3000, TimerChipPitch(330)}, {3100, 2000, TimerChipPitch(2000)}, {7000, 500, TimerChipPitch(100)}};
  SquareWaveSynth once(settings_);
  SquareWaveSynth oneByOne(settings_);
  for (const SynthNote& note : notes) {
    once.Add(note);
    oneByOne.Add(note);
  }
  const Samples whole = Render(once, 9000, 9000);
  const Samples pieces = Render(oneByOne, 9000, 1);
  for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_EQ(pieces[i], whole[i]) << "sample " << i;
}

TEST_F(SynthTest, PeakLevelIsAboutAQuarterOfFullScale) {
  for (const double pitch : {100.0, 440.0, 2000.0, 4500.0}) {
    const Samples out = Render({{0, 24000, TimerChipPitch(pitch)}}, 24000);
    const double peak = testing::Peak(out);
    EXPECT_GT(peak, 0.2) << pitch << " Hz";
    EXPECT_LT(peak, 0.27) << pitch << " Hz";
  }
}

// High tones: a naive square folds its upper harmonics back into the audio
// band as a harsh, inharmonic buzz; the band-limited one must not.
class AliasingTest : public SynthTest, public ::testing::WithParamInterface<double> {};

TEST_P(AliasingTest, FoldedHarmonicsAreFarBelowANaiveSquare) {
  const double pitch = TimerChipPitch(GetParam());
  constexpr std::size_t kFrom = 2400;
  constexpr std::size_t kCount = 16384;
  const Samples out = Render({{0, 24000, pitch}}, 24000);
  const Samples naive = testing::NaiveSquare(pitch, 24000, kRate, Level());

  const double ours = testing::AliasLevelDb(out, kFrom, kCount, pitch, kRate);
  const double theirs = testing::AliasLevelDb(naive, kFrom, kCount, pitch, kRate);
  EXPECT_LT(ours, -60);
  EXPECT_GT(theirs, -25);
  EXPECT_LT(ours, theirs - 40);
  RecordProperty("alias_db", static_cast<int>(std::lround(ours)));
  RecordProperty("naive_alias_db", static_cast<int>(std::lround(theirs)));
  // The pitch itself is still the timer chip's.
  EXPECT_NEAR(testing::MeasuredPitch(out, kFrom, kFrom + kCount, kRate), pitch, 1e-4 * pitch);
}

INSTANTIATE_TEST_SUITE_P(HighTones, AliasingTest, ::testing::Values(2500.0, 4000.0, 5000.0, 7000.0));

}  // namespace
}  // namespace morglub
