// The command the player types in a room.
#pragma once

#include <cstdint>

namespace morglub {

struct Game;

// Takes one ordinary key (a character, Enter, Backspace) typed in a room.
void ReadCommandKey(Game& game, std::uint8_t character);

}  // namespace morglub
