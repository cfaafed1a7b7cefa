// Where the game's notes, timed in game seconds, fall in an audio stream that
// runs on the sound card's own clock. Sample 0 of the stream sounds `lead`
// samples after the game time at which it started, so that a note the game
// starts "now" still lies ahead of what the device has been given. Should the
// two clocks drift apart, or the device stall, the stream is anchored afresh.
#pragma once

#include <cstdint>

#include "console/Platform.h"
#include "frontends/audio/SquareWaveSynth.h"

namespace morglub {

class StreamSchedule {
 public:
  // `lead`: samples between the game's "now" and the stream position it maps
  // to; `mostLead`: beyond this the device has fallen behind and the stream
  // is anchored afresh.
  StreamSchedule(int sampleRate, std::int64_t lead, std::int64_t mostLead);

  // The stream starts (nothing rendered yet) at game time `gameNow`.
  void Start(double gameNow);

  // The synthesiser's note for `note`, at the timer chip's pitch. `gameNow`
  // is the game clock and `rendered` the samples the device has been given.
  SynthNote Place(const Note& note, double gameNow, std::int64_t rendered);

  // The stream sample that game time `at` falls on.
  std::int64_t SampleAt(double at) const;

  std::int64_t Lead() const { return lead_; }

 private:
  double sampleRate_;
  std::int64_t lead_;
  std::int64_t mostLead_;
  double origin_ = 0;  // game time of stream sample 0
};

}  // namespace morglub
