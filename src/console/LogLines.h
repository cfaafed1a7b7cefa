// What the sound and message logs share: how a line reaches the file, and
// game time written as seconds with three decimals.
#pragma once

#include <charconv>
#include <string>

namespace morglub {

// A player following the game through a speech program needs each line as it
// happens; a replay's logs are read once it is over, so they go out in large
// pieces, which keeps a whole game's replay from spending most of its time in
// writes.
enum class LogPace { LineByLine, WhenFull };

// "12.345": fixed point, three decimals, rounded as printf's "%.3f" rounds.
inline void AppendSeconds(std::string& line, double seconds) {
  char digits[400];  // room for any double in fixed notation
  const auto written = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 3);
  line.append(digits, written.ptr);
}

}  // namespace morglub
