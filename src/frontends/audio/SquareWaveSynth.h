// The speaker's sound, made offline from notes placed on sample positions: a
// band-limited square wave, one voice, its phase carried from note to note,
// with short fades where the sound starts or stops so that nothing clicks.
// Pure: no device, no clock, no threads.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "frontends/audio/BandLimitedStep.h"

namespace morglub {

struct SynthNote {
  std::int64_t start = 0;   // output sample at which it begins
  std::int64_t length = 0;  // samples
  double frequency = 0;     // Hz, as it sounds
};

class SquareWaveSynth {
 public:
  struct Settings {
    int sampleRate = 48000;
    double level = 0.22;         // the square's height; its edges ring up to about 0.25
    double fadeSeconds = 0.001;  // ramps where sound starts or stops
    // Gaps this short between two notes are sounded through: they come from a
    // clock waking late, never from a tune (its shortest rest is 13 ms).
    double bridgeSeconds = 0.004;
  };

  explicit SquareWaveSynth(const Settings& settings);

  // Takes a note to play. One that begins before the next sample still to be
  // made starts there instead, keeping its length. A note that begins while
  // another sounds cuts it short. Notes without pitch, or pitched too high to
  // draw at this rate, are silence.
  void Add(SynthNote note);

  // Writes the next `out.size()` samples.
  void Render(std::span<float> out);

  // The output sample that Render writes next.
  std::int64_t Position() const { return position_; }
  // How far ahead of the output the wave is drawn; a note placed closer than
  // this to Position() starts late by the difference.
  static constexpr int kLookAhead = BandLimitedStep::kHalfWidth;

  int SampleRate() const { return settings_.sampleRate; }
  double Level() const { return settings_.level; }
  std::int64_t FadeSamples() const { return fadeSamples_; }

 private:
  struct Sounding {
    std::int64_t end = 0;
    double phaseStep = 0;  // cycles per sample
  };

  void DrawNextSample();
  void TakeNotesDueAt(std::int64_t sample);
  void AddEdge(double at, double height);

  Settings settings_;
  BandLimitedStep step_;
  std::int64_t fadeSamples_;
  std::int64_t bridgeSamples_;
  double highestPitch_;

  std::deque<SynthNote> waiting_;        // by start
  std::optional<std::int64_t> lastEnd_;  // end of the latest note taken

  std::optional<Sounding> sounding_;
  double phase_ = 0;  // cycles, 0..1: high in the first half
  double gain_ = 0;   // 0..1, before shaping

  // Drawn samples not yet written out: the edges of the wave reach
  // kLookAhead samples either side.
  static constexpr std::size_t kRingSize = 64;
  static_assert(kRingSize >= 2 * kLookAhead + 2);
  std::vector<float> ring_;
  std::int64_t drawn_ = 0;     // the next sample to draw
  std::int64_t position_ = 0;  // the next sample to write out
};

}  // namespace morglub
