// The PC's speaker is driven by channel 2 of the programmable interval timer,
// which divides its 1.193182 MHz input by a whole number: only those pitches
// exist.
#pragma once

#include <algorithm>
#include <cmath>

namespace morglub {

inline constexpr double kTimerChipHz = 1193182.0;

// The pitch the timer chip makes when asked for `frequency` Hz: the input
// clock over the nearest whole divisor (1..65536; a count of 0 means 65536).
inline double TimerChipPitch(double frequency) {
  if (!(frequency > 0)) return 0;
  const double divisor = std::clamp(std::round(kTimerChipHz / frequency), 1.0, 65536.0);
  return kTimerChipHz / divisor;
}

}  // namespace morglub
