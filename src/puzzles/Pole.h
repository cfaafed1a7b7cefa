#pragma once

namespace morglub {

struct Game;

// The slide down the sewing room's pole: a falling whistle and a bad landing.
void PoleSlide(Game& game);

}  // namespace morglub
