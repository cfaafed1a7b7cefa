// The typed command line.
#pragma once

#include <string>

namespace morglub {

struct Game;

// Takes one ordinary key (a character, Enter, Backspace) typed in a room.
void ReadCommandKey(Game& game, const std::string& key);

}  // namespace morglub
