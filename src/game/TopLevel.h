#pragma once

namespace morglub {

struct Game;

// Plays a whole game: start-up, then room after room until the end. Room
// changes and endings come back here as a Transfer and never nest.
void RunGame(Game& game);

}  // namespace morglub
