// The one-voice speaker: tones and tunes share one note queue kept in game
// time, and one music state (octave, length, tempo, articulation, and the
// foreground or background mode) that carries over from call to call.
#pragma once

#include <initializer_list>
#include <string_view>

#include "console/Platform.h"

namespace morglub {

inline constexpr double kClockTicksPerSecond = 18.2;

struct MusicState {
  int octave = 4;
  int defaultLength = 4;     // 1 whole .. 16 sixteenth
  int tempo = 120;           // quarter notes per minute
  double articulation = 7.0 / 8.0;  // the sounding part of each note
  bool foreground = true;
};

class Speaker {
 public:
  Speaker(Clock& clock, SoundOut& out);

  // A tone of `frequency` Hz for `ticks` clock ticks (1/18.2 s each).
  // Foreground: waits until every queued note has finished, then starts the
  // tone and returns. Background: queues it and returns.
  void Tone(double frequency, double ticks);

  // A run of tones, one after the other, as Tone plays each.
  struct ToneStep {
    double frequency;
    double ticks;
  };
  void Tones(std::initializer_list<ToneStep> steps);

  // Plays a tune string. Foreground: returns when its last note has ended.
  // Throws std::invalid_argument on a command the tune language lacks.
  void PlayTune(std::string_view tune);

  const MusicState& State() const { return state_; }
  // Game time at which the last queued note ends.
  double QueueEnd() const { return queueEnd_; }

 private:
  void Queue(double frequency, double sounding, double length);

  Clock& clock_;
  SoundOut& out_;
  MusicState state_;
  double queueEnd_ = 0;
};

}  // namespace morglub
