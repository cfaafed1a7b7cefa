#include "console/Waits.h"

#include <string>

#include "console/Console.h"

namespace morglub {

void WaitSeconds(Clock& clock, double seconds) {
  const double start = clock.Now();
  if (seconds > 0) clock.SleepUntil(start + seconds);
}

void ClearMessageLines(Console& console) {
  WaitSeconds(console.GetClock(), 1);
  const std::string blanks(36, ' ');
  console.Locate(20, 3);
  console.PrintText(blanks);
  console.Locate(21, 3);
  console.PrintText(blanks);
}

}  // namespace morglub
