/*
 * Drives one speaker voice with a queue summed up by queueEnd_, the game time at which the last
 * queued sound ends. Tone and PlayTune both read state_, and its foreground flag decides whether a
 * call waits on the clock. Background sounds go through Queue, which starts each one at the later
 * of now and queueEnd_. PlayTune reads its music string with TuneReader, which skips spaces,
 * upcases letters and throws std::invalid_argument on input it cannot read.
 */
#include "console/Speaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace morglub {
namespace {

// Below this a tone is too short to sound.
constexpr double kShortestTicks = 1.0 / 44.0;

// Semitones of C D E F G A B above C.
constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // indexed A..G

// Octave 3 with semitone 9 gives 440 Hz. C of octave 4 is 440 * 2^(1 - 9/12), about 523.25 Hz.
double NoteFrequency(int octave, int semitone) {
  // Equal temperament, A of octave 3 at 440 Hz; octave 3 begins at middle C.
  return 440.0 * std::pow(2.0, (octave - 3) + (semitone - 9) / 12.0);
}

class TuneReader {
 public:
  explicit TuneReader(std::string_view tune) : tune_(tune) {}

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= tune_.size();
  }
  char Next() {
    SkipBlanks();
    // Next assumes a character remains, so callers check AtEnd or Peek first.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(tune_[pos_++])));
  }
  bool Peek(char wanted) {
    SkipBlanks();
    return pos_ < tune_.size() && std::toupper(static_cast<unsigned char>(tune_[pos_])) == wanted;
  }
  // A number right here, if there is one.
  std::optional<int> Number() {
    SkipBlanks();
    if (pos_ >= tune_.size() || !std::isdigit(static_cast<unsigned char>(tune_[pos_]))) return std::nullopt;
    int value = 0;
    while (pos_ < tune_.size() && std::isdigit(static_cast<unsigned char>(tune_[pos_]))) {
      // The cap of 100000 keeps value * 10 + 9 inside int. Range checks then reject such large
      // values.
      value = std::min(value * 10 + (tune_[pos_++] - '0'), 100000);
    }
    return value;
  }
  int RequiredNumber(char command, int low, int high) {
    const auto value = Number();
    // A missing number and an out-of-range number fail with the same message.
    if (!value || *value < low || *value > high) Fail(std::string("a number from ") + std::to_string(low) + " to " +
                                                      std::to_string(high) + " after " + command);
    return *value;
  }
  int Dots() {
    int dots = 0;
    while (Peek('.')) {
      ++pos_;
      ++dots;
    }
    return dots;
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("tune \"" + std::string(tune_) + "\": expected " + what);
  }

 private:
  void SkipBlanks() {
    while (pos_ < tune_.size() && tune_[pos_] == ' ') ++pos_;
  }
  std::string_view tune_;
  std::size_t pos_ = 0;
};

}  // namespace

Speaker::Speaker(Clock& clock, SoundOut& out) : clock_(clock), out_(out) {}

void Speaker::Tones(std::initializer_list<ToneStep> steps) {
  for (const ToneStep& step : steps) Tone(step.frequency, step.ticks);
}

void Speaker::Tone(double frequency, double ticks) {
  // Tones shorter than 1/44 tick are dropped without touching the queue.
  if (ticks < kShortestTicks) return;
  const double seconds = ticks / kClockTicksPerSecond;
  if (state_.foreground) {
    // Waits for queued notes to finish so the tone never overlaps them. The tone's end becomes
    // queueEnd_, but the call does not wait for the tone itself.
    clock_.SleepUntil(queueEnd_);
    const double start = clock_.Now();
    out_.Play(Note{start, frequency, seconds});
    queueEnd_ = start + seconds;
  } else {
    // A background tone sounds for its whole length, with no articulation gap.
    Queue(frequency, seconds, seconds);
  }
}

void Speaker::Queue(double frequency, double sounding, double length) {
  // An idle queue starts the note at once. A rest, or a note with no sounding part, only moves
  // queueEnd_ on.
  const double start = std::max(clock_.Now(), queueEnd_);
  if (frequency > 0 && sounding > 0) out_.Play(Note{start, frequency, sounding});
  queueEnd_ = start + length;
}

void Speaker::PlayTune(std::string_view tune) {
  TuneReader reader(tune);
  const auto noteLength = [&](int length, int dots) {
    // At tempo 120 a quarter note (length 4) lasts 0.5 s. One dot multiplies that by 1.5 to 0.75
    // s, and two dots by 2.25.
    return (60.0 / state_.tempo) * (4.0 / length) * std::pow(1.5, dots);
  };
  const auto playNote = [&](double frequency, int length, int dots) {
    const double seconds = noteLength(length, dots);
    // Only the articulation fraction sounds and the rest is silence: under MN a 0.5 s note sounds
    // for 0.4375 s.
    Queue(frequency, seconds * state_.articulation, seconds);
  };
  while (!reader.AtEnd()) {
    const char command = reader.Next();
    if (command >= 'A' && command <= 'G') {
      int semitone = kSemitone[command - 'A'];
      // '#' or '+' raises the note a semitone and '-' lowers it. C- gives semitone -1, which
      // NoteFrequency turns into the B below.
      if (reader.Peek('#') || reader.Peek('+')) {
        reader.Next();
        ++semitone;
      } else if (reader.Peek('-')) {
        reader.Next();
        --semitone;
      }
      int length = state_.defaultLength;
      if (auto given = reader.Number()) {
        if (*given < 1 || *given > 64) reader.Fail("a note length from 1 to 64");
        length = *given;
      }
      const int dots = reader.Dots();
      playNote(NoteFrequency(state_.octave, semitone), length, dots);
    } else if (command == 'N') {
      const int number = reader.RequiredNumber('N', 0, 84);
      const int dots = reader.Dots();
      // N1 is C of octave 0, and N84 is octave 83 / 12 = 6 with semitone 83 % 12 = 11, a B. N0 is
      // a rest of the default length.
      playNote(number == 0 ? 0.0 : NoteFrequency((number - 1) / 12, (number - 1) % 12), state_.defaultLength, dots);
    } else if (command == 'P') {
      const int length = reader.RequiredNumber('P', 1, 64);
      const int dots = reader.Dots();
      // A pause only moves queueEnd_ on.
      Queue(0, 0, noteLength(length, dots));
    } else if (command == 'O') {
      state_.octave = reader.RequiredNumber('O', 0, 6);
    } else if (command == '>') {
      // > and < stop at octaves 6 and 0 instead of failing.
      state_.octave = std::min(state_.octave + 1, 6);
    } else if (command == '<') {
      state_.octave = std::max(state_.octave - 1, 0);
    } else if (command == 'L') {
      state_.defaultLength = reader.RequiredNumber('L', 1, 64);
    } else if (command == 'T') {
      state_.tempo = reader.RequiredNumber('T', 32, 255);
    } else if (command == 'M') {
      // Checking AtEnd first keeps Next from reading past the string.
      if (reader.AtEnd()) reader.Fail("N, L, S, F or B after M");
      switch (reader.Next()) {
        case 'N': state_.articulation = 7.0 / 8.0; break;
        case 'L': state_.articulation = 1.0; break;
        case 'S': state_.articulation = 3.0 / 4.0; break;
        case 'F': state_.foreground = true; break;
        case 'B': state_.foreground = false; break;
        default: reader.Fail("N, L, S, F or B after M");
      }
    } else {
      reader.Fail(std::string("a tune command, not '") + command + "'");
    }
  }
  // A foreground tune returns only after its last note or rest has ended.
  if (state_.foreground) clock_.SleepUntil(queueEnd_);
}

}  // namespace morglub
