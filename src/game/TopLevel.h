#pragma once

namespace morglub {

struct Game;

// Plays a whole game: start-up, then room after room until the end. Room
// changes and endings are asked for on the game and acted on here only, so
// rooms never nest.
void RunGame(Game& game);

}  // namespace morglub
