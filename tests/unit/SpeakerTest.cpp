#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Speaker.h"
#include "frontends/headless/VirtualClock.h"

namespace morglub {
namespace {

constexpr double kTimeTolerance = 1e-9;
constexpr double kPitchTolerance = 0.01;  // Hz

class RecordingSound : public SoundOut {
 public:
  void Play(const Note& note) override { notes.push_back(note); }
  void Bell(double at) override { bells.push_back(at); }
  std::vector<Note> notes;
  std::vector<double> bells;
};

// A note as the tests expect it, with its start counted from the first call.
struct ExpectedNote {
  double frequency;
  double start;
  double sounding;
};

class SpeakerTest : public ::testing::Test {
 protected:
  double Elapsed() const { return clock_.Now() - kHeadlessStartOfDay; }

  void ExpectNotes(const std::vector<ExpectedNote>& expected, std::size_t first = 0) const {
    ASSERT_EQ(sound_.notes.size(), first + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Note& note = sound_.notes[first + i];
      SCOPED_TRACE("note " + std::to_string(i));
      EXPECT_NEAR(note.frequency, expected[i].frequency, kPitchTolerance);
      EXPECT_NEAR(note.start - kHeadlessStartOfDay, expected[i].start, kTimeTolerance);
      EXPECT_NEAR(note.length, expected[i].sounding, kTimeTolerance);
    }
  }

  VirtualClock clock_;
  RecordingSound sound_;
  Speaker speaker_{clock_, sound_};
};

// Pitches of the equal-tempered scale, A of octave 3 at 440 Hz.
constexpr double kC0 = 32.7032;
constexpr double kB0 = 61.7354;
constexpr double kC1 = 65.4064;
constexpr double kC2 = 130.8128;
constexpr double kG2 = 195.9977;
constexpr double kA2 = 220.0;
constexpr double kB2 = 246.9417;
constexpr double kC3 = 261.6256;
constexpr double kASharp3 = 466.1638;
constexpr double kA3 = 440.0;
constexpr double kA4 = 880.0;
constexpr double kB6 = 3951.0664;

struct TuneCase {
  const char* tune;
  std::vector<ExpectedNote> notes;
  double length;  // seconds until the last note has ended
  bool holdsGame;
  friend std::ostream& operator<<(std::ostream& out, const TuneCase& c) { return out << '"' << c.tune << '"'; }
};

class TuneLanguageTest : public SpeakerTest, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuneLanguageTest, PlaysTheNotesOfTheTune) {
  const TuneCase& c = GetParam();
  speaker_.PlayTune(c.tune);
  ExpectNotes(c.notes);
  const double queueDone = std::max(speaker_.QueueEnd(), clock_.Now());
  EXPECT_NEAR(queueDone - kHeadlessStartOfDay, c.length, kTimeTolerance);
  EXPECT_NEAR(Elapsed(), c.holdsGame ? c.length : 0.0, kTimeTolerance);
}

// At the starting tempo of 120 a quarter note lasts half a second and sounds
// for 7/8 of it.
INSTANTIATE_TEST_SUITE_P(
    Notation, TuneLanguageTest,
    ::testing::Values(
        TuneCase{"O3 A", {{kA3, 0, 0.4375}}, 0.5, true}, TuneCase{"MB O3 A", {{kA3, 0, 0.4375}}, 0.5, false},
        // Lengths 1, 2, 4, 8, 16 after the note.
        TuneCase{"MB O3 A1 A2 A4 A8 A16",
                 {{kA3, 0, 1.75}, {kA3, 2, 0.875}, {kA3, 3, 0.4375}, {kA3, 3.5, 0.21875}, {kA3, 3.75, 0.109375}},
                 3.875,
                 false},
        // Each dot makes the note half as long again, also on the default length.
        TuneCase{"MB ML O3 A4. A4.. L8 A.", {{kA3, 0, 0.75}, {kA3, 0.75, 1.125}, {kA3, 1.875, 0.375}}, 2.25, false},
        // Octaves run from C to B; octave 3 begins at middle C.
        TuneCase{"MB ML O3 C O0 C O2 G O4 A O6 B",
                 {{kC3, 0, 0.5}, {kC0, 0.5, 0.5}, {kG2, 1, 0.5}, {kA4, 1.5, 0.5}, {kB6, 2, 0.5}},
                 2.5,
                 false},
        // N numbers the notes from C of octave 0 (N1) up, twelve to an octave.
        TuneCase{"MB ML N1 N12 N13 N37",
                 {{kC0, 0, 0.5}, {kB0, 0.5, 0.5}, {kC1, 1, 0.5}, {kC3, 1.5, 0.5}},
                 2.0,
                 false},
        TuneCase{"MB ML O3 A# B-", {{kASharp3, 0, 0.5}, {kASharp3, 0.5, 0.5}}, 1.0, false},
        TuneCase{"MB T140 O3 C", {{kC3, 0, 0.375}}, 60.0 / 140, false},
        TuneCase{"MB ML O3 A MN A", {{kA3, 0, 0.5}, {kA3, 0.5, 0.4375}}, 1.0, false},
        // L sets the default length; a number after a note overrides it once.
        TuneCase{"MB ML L8 O3 A A16 A", {{kA3, 0, 0.25}, {kA3, 0.25, 0.125}, {kA3, 0.375, 0.25}}, 0.625, false},
        // Blanks are ignored between commands and their numbers and dots.
        TuneCase{"  MB  O 3 L 8 A 4 . B ", {{kA3, 0, 0.65625}, {493.8833, 0.75, 0.21875}}, 1.0, false},
        TuneCase{"MB T120", {}, 0.0, false}));

struct BadTuneCase {
  const char* tune;
  friend std::ostream& operator<<(std::ostream& out, const BadTuneCase& c) { return out << '"' << c.tune << '"'; }
};

class BadTuneTest : public SpeakerTest, public ::testing::WithParamInterface<BadTuneCase> {};

TEST_P(BadTuneTest, Throws) { EXPECT_THROW(speaker_.PlayTune(GetParam().tune), std::invalid_argument); }

INSTANTIATE_TEST_SUITE_P(Commands, BadTuneTest,
                         ::testing::Values(BadTuneCase{"X"}, BadTuneCase{"H"}, BadTuneCase{"O7"}, BadTuneCase{"O"},
                                           BadTuneCase{"L0"}, BadTuneCase{"L"}, BadTuneCase{"T10"}, BadTuneCase{"T"},
                                           BadTuneCase{"M"}, BadTuneCase{"MX"}, BadTuneCase{"A0"}, BadTuneCase{"A65"},
                                           BadTuneCase{"O3 A,B"}));

// What a creature's death plays (three tunes, the music state carried over).
constexpr const char* kKillSettings = "MFT140MNMF";
constexpr const char* kKillNotes = "G4. A4 B8 O3 C4.O2 B4 A8 G4 A8 G4 E8 D4. C4.";
constexpr double kQuarterAt140 = 60.0 / 140;

TEST_F(SpeakerTest, KillMelodyHoldsTheGameForTwelveQuarterNotes) {
  speaker_.PlayTune(kKillSettings);
  speaker_.PlayTune(std::string("MF O2") + kKillNotes);
  EXPECT_NEAR(Elapsed(), 12 * kQuarterAt140, kTimeTolerance);
  EXPECT_NEAR(Elapsed(), 5.142857, 1e-6);
  ASSERT_EQ(sound_.notes.size(), 12u);
  // The first note: G of octave 2, a dotted quarter, 7/8 of it sounding.
  EXPECT_NEAR(sound_.notes[0].frequency, kG2, kPitchTolerance);
  EXPECT_NEAR(sound_.notes[0].length, 1.5 * kQuarterAt140 * 7 / 8, kTimeTolerance);
  // The melody climbs to middle C and ends on C of octave 2.
  EXPECT_NEAR(sound_.notes[3].frequency, kC3, kPitchTolerance);
  EXPECT_NEAR(sound_.notes.back().frequency, kC2, kPitchTolerance);
  EXPECT_NEAR(sound_.notes.back().start + 1.5 * kQuarterAt140 - kHeadlessStartOfDay, 12 * kQuarterAt140,
              kTimeTolerance);
}

TEST_F(SpeakerTest, KillMelodyRepeatInTheBackgroundReturnsAtOnce) {
  speaker_.PlayTune(kKillSettings);
  speaker_.PlayTune(std::string("MF O2") + kKillNotes);
  const double foregroundEnd = Elapsed();
  speaker_.PlayTune(std::string("MB O2") + kKillNotes);
  EXPECT_NEAR(Elapsed(), foregroundEnd, kTimeTolerance);
  ASSERT_EQ(sound_.notes.size(), 24u);
  EXPECT_NEAR(sound_.notes[12].start - kHeadlessStartOfDay, foregroundEnd, kTimeTolerance);
  EXPECT_NEAR(speaker_.QueueEnd() - clock_.Now(), 12 * kQuarterAt140, kTimeTolerance);
}

TEST_F(SpeakerTest, CreatureTuneAfterAKillKeepsOctaveTwoAndTempo140) {
  speaker_.PlayTune(kKillSettings);
  speaker_.PlayTune(std::string("MF O2") + kKillNotes);
  speaker_.PlayTune(std::string("MB O2") + kKillNotes);
  const double melodyEnd = speaker_.QueueEnd() - kHeadlessStartOfDay;
  const double before = Elapsed();

  speaker_.PlayTune("MB L4C L8A L2B");

  EXPECT_NEAR(Elapsed(), before, kTimeTolerance);
  const double quarter = kQuarterAt140;
  ExpectNotes({{kC2, melodyEnd, quarter * 7 / 8},
               {kA2, melodyEnd + quarter, quarter / 2 * 7 / 8},
               {kB2, melodyEnd + 1.5 * quarter, 2 * quarter * 7 / 8}},
              24);
  EXPECT_EQ(speaker_.State().octave, 2);
  EXPECT_EQ(speaker_.State().tempo, 140);
  EXPECT_EQ(speaker_.State().defaultLength, 2);
  EXPECT_FALSE(speaker_.State().foreground);
}

TEST_F(SpeakerTest, StartsInOctaveFourAtTempo120WithQuarterNotes) {
  speaker_.PlayTune("MB C");
  ExpectNotes({{2 * kC3, 0, 0.4375}});
}

struct ToneCase {
  double ticks;
  bool sounds;
  double seconds;
  friend std::ostream& operator<<(std::ostream& out, const ToneCase& c) { return out << c.ticks << " ticks"; }
};

class ToneLengthTest : public SpeakerTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(ToneLengthTest, LastsItsTicksOrIsDropped) {
  const ToneCase& c = GetParam();
  speaker_.Tone(100, c.ticks);
  if (c.sounds) {
    ExpectNotes({{100, 0, c.seconds}});
  } else {
    EXPECT_TRUE(sound_.notes.empty());
  }
  // A foreground tone starts and the game goes on at once.
  EXPECT_EQ(Elapsed(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Ticks, ToneLengthTest,
                         ::testing::Values(ToneCase{0.05, true, 0.05 / 18.2},  // the key click, about 2.7 ms
                                           ToneCase{2, true, 2 / 18.2}, ToneCase{18.2, true, 1.0},
                                           ToneCase{0.03, true, 0.03 / 18.2}, ToneCase{0.02, false, 0},
                                           ToneCase{0, false, 0}));

TEST_F(SpeakerTest, KeyClickIsAboutThreeMilliseconds) {
  speaker_.Tone(100, 0.05);
  ASSERT_EQ(sound_.notes.size(), 1u);
  EXPECT_NEAR(sound_.notes[0].length, 0.0027, 0.0001);
}

TEST_F(SpeakerTest, ForegroundToneWaitsForTheToneBeforeIt) {
  // A fight round: three tones one after another, each starting when the one
  // before has ended; the game is held only while earlier tones sound.
  speaker_.Tone(100, 1);
  EXPECT_EQ(Elapsed(), 0.0);
  speaker_.Tone(120, 3);
  EXPECT_NEAR(Elapsed(), 1 / 18.2, kTimeTolerance);
  speaker_.Tone(200, 1);
  EXPECT_NEAR(Elapsed(), 4 / 18.2, kTimeTolerance);
  ExpectNotes({{100, 0, 1 / 18.2}, {120, 1 / 18.2, 3 / 18.2}, {200, 4 / 18.2, 1 / 18.2}});
}

TEST_F(SpeakerTest, ForegroundToneStartsAtOnceWhenTheQueueIsDone) {
  speaker_.Tone(100, 1);
  clock_.SleepUntil(clock_.Now() + 10);
  speaker_.Tone(500, 2);
  EXPECT_NEAR(Elapsed(), 10, kTimeTolerance);
  ExpectNotes({{500, 10, 2 / 18.2}}, 1);
}

TEST_F(SpeakerTest, BackgroundToneQueuesBehindATune) {
  speaker_.PlayTune("MB T120 L4 O3 C D E");
  speaker_.Tone(100, 2);
  EXPECT_EQ(Elapsed(), 0.0);
  ExpectNotes({{100, 1.5, 2 / 18.2}}, 3);
  // A second one queues behind the first.
  speaker_.Tone(500, 2);
  ExpectNotes({{500, 1.5 + 2 / 18.2, 2 / 18.2}}, 4);
  EXPECT_EQ(Elapsed(), 0.0);
}

TEST_F(SpeakerTest, ForegroundTuneWaitsForTheBackgroundNotesBeforeItsOwn) {
  speaker_.PlayTune("MB T120 L4 O3 C D");
  clock_.SleepUntil(clock_.Now() + 0.25);
  speaker_.PlayTune("MF A");
  EXPECT_NEAR(Elapsed(), 1.5, kTimeTolerance);
  ExpectNotes({{kA3, 1.0, 0.4375}}, 2);
  // Back in foreground mode, tones no longer queue: each starts now.
  speaker_.Tone(100, 2);
  ExpectNotes({{100, 1.5, 2 / 18.2}}, 3);
  EXPECT_NEAR(Elapsed(), 1.5, kTimeTolerance);
}

TEST_F(SpeakerTest, RestsOfNormalArticulationAreNotPlayed) {
  speaker_.PlayTune("MB MN O3 A A");
  ASSERT_EQ(sound_.notes.size(), 2u);
  EXPECT_NEAR(sound_.notes[1].start - sound_.notes[0].start - sound_.notes[0].length, 0.0625, kTimeTolerance);
  EXPECT_TRUE(sound_.bells.empty());
}

}  // namespace
}  // namespace morglub
