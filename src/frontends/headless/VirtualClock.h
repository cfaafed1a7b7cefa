// Game time that passes only when the game waits: every wait ends at once in
// real time and moves the clock exactly as far as it asked.
#pragma once

#include <algorithm>

#include "console/Platform.h"

namespace morglub {

inline constexpr double kHeadlessStartOfDay = 12 * 3600.0;  // 12:00:00.0

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double start = kHeadlessStartOfDay) : now_(start) {}
  double Now() const override { return now_; }
  void SleepUntil(double until) override { now_ = std::max(now_, until); }

 private:
  double now_;
};

}  // namespace morglub
