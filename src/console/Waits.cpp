/*
 * Sleeps the clock for a span of game time, and returns at once when the span is zero or negative.
 */
#include "console/Waits.h"

#include <string>

#include "console/Console.h"

namespace morglub {

void WaitSeconds(Clock& clock, double seconds) {
  const double start = clock.Now();
  if (seconds > 0) clock.SleepUntil(start + seconds);
}

}  // namespace morglub
