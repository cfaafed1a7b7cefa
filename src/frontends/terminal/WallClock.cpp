/*
 * Reads the local time of day once, at construction, and then adds the steady-clock time elapsed
 * since that moment.
 */
#include "frontends/terminal/WallClock.h"

#include <ctime>

namespace morglub {
namespace {

double SecondsSinceMidnight(std::chrono::system_clock::time_point now) {
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local = {};
  localtime_r(&whole, &local);
  // The whole seconds come from the local calendar time and the rest from the time point. For
  // example, 13:05:07.25 gives 46800 + 300 + 7 + 0.25 = 47107.25.
  const auto fraction = now - std::chrono::system_clock::from_time_t(whole);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         std::chrono::duration<double>(fraction).count();
}

}  // namespace

WallClock::WallClock()
    : startOfDay_(SecondsSinceMidnight(std::chrono::system_clock::now())), start_(std::chrono::steady_clock::now()) {}

double WallClock::Now() const {
  return startOfDay_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace morglub
