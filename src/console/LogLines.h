// What the sound and message logs share: how a line reaches the file, what
// is kept when it cannot, and game time written as seconds with three decimals.
#pragma once

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace morglub {

// A player following the game through a speech program needs each line as it
// happens; a replay's logs are read once it is over, so they go out in large
// pieces rather than in a write for each line.
enum class LogPace { LineByLine, WhenFull };

// Once `out` has failed, keeps why in `writeError` (an errno value) unless an
// earlier failure is kept already.
inline void NoteWriteError(const std::ostream& out, int& writeError) {
  if (!out && writeError == 0) writeError = errno != 0 ? errno : EIO;
}

// "12.345": fixed point, three decimals, rounded as printf's "%.3f" rounds.
inline void AppendSeconds(std::string& line, double seconds) {
  // A double times 1000 is exact in a 64-bit mantissa, so one rounding of
  // it gives printf's digits, a value exactly halfway going to the even one.
  // That takes a tenth of printf's time, and a replay writes thousands.
  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    if (std::fabs(seconds) < 1e15) {
      const auto thousandths =
          static_cast<unsigned long long>(std::nearbyint(std::fabs(static_cast<long double>(seconds)) * 1000));
      if (std::signbit(seconds)) line += '-';
      char digits[24];
      line.append(digits, std::to_chars(digits, digits + sizeof digits, thousandths / 1000).ptr);
      const auto fraction = static_cast<unsigned>(thousandths % 1000);
      line += '.';
      line += static_cast<char>('0' + fraction / 100);
      line += static_cast<char>('0' + fraction / 10 % 10);
      line += static_cast<char>('0' + fraction % 10);
      return;
    }
  }
  char digits[400];  // room for any double in fixed notation
  const int length = std::snprintf(digits, sizeof digits, "%.3f", seconds);
  line.append(digits, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof digits) - 1)));
}

}  // namespace morglub
