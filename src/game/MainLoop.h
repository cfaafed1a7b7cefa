#pragma once

namespace morglub {

struct Game;

// Runs the player's time in the current room: polls the keyboard, gives the
// room's creature its turns and handles each key. Returns as soon as a turn
// has asked for another room or for the end (game.outcome), before the next
// poll.
void MainLoop(Game& game);

}  // namespace morglub
