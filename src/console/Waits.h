// Timed waits and the message lines under the room map.
#pragma once

namespace morglub {

class Clock;
class Console;

// Lets `seconds` of game time pass; keys typed meanwhile stay waiting.
void WaitSeconds(Clock& clock, double seconds);

// Waits one second, then blanks 36 cells of rows 20 and 21 from column 3 in
// the current colours.
void ClearMessageLines(Console& console);

}  // namespace morglub
