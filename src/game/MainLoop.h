#pragma once

namespace morglub {

struct Game;

// Runs the player's time in the current room: polls the keyboard, gives the
// room's creature its turns and handles each key. Leaves only by a Transfer.
[[noreturn]] void MainLoop(Game& game);

}  // namespace morglub
