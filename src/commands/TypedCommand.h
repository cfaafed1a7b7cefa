// The command the player types in a room.
#pragma once

#include <cstdint>

namespace morglub {

struct Game;

// The longest command line; typing one more character loses the whole line.
inline constexpr int kLongestCommand = 17;

// Takes one ordinary key (a character, Enter, Backspace) typed in a room:
// echoes it on the command line, edits the line, or runs it on Enter.
void ReadCommandKey(Game& game, std::uint8_t character);

}  // namespace morglub
