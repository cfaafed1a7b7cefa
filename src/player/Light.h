// The two dark staircases: the damp one of the storage room needs the CANDLE,
// the windy one of the farm office the LAMP.
#pragma once

namespace morglub {

struct Game;

// Each returns true when the player may go down; otherwise it has said why.
bool CandleTest(Game& game);
bool LampTest(Game& game);

}  // namespace morglub
