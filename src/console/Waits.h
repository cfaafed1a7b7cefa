// Timed waits.
#pragma once

namespace morglub {

class Clock;

// Lets `seconds` of game time pass; keys typed meanwhile stay waiting.
void WaitSeconds(Clock& clock, double seconds);

}  // namespace morglub
