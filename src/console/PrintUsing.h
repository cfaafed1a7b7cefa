// Formatted output as the game writes its score lines and key lists:
//   \  n spaces  \   a text field n + 2 cells wide, left-aligned, padded or cut
//   ###...           a number field, rounded, right-aligned; a number that does
//                    not fit is written in full with "%" in front
// Other characters are copied. After the last value the format is copied up
// to the next field or its end.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morglub {

using UsingValue = std::variant<std::string, double>;

// Throws std::invalid_argument when a value does not suit its field or the
// format has no field at all: both are mistakes in the game's own formats.
std::string FormatUsing(std::string_view format, const std::vector<UsingValue>& values);

}  // namespace morglub
