// Game time by the wall clock: the seconds since local midnight when the
// program started, moved on by a steady clock, so it never runs backwards
// and does not wrap at midnight.
#pragma once

#include <chrono>

namespace morglub {

class WallClock {
 public:
  WallClock();
  double Now() const;

 private:
  double startOfDay_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace morglub
