// The roses of the garden, as seen from the garden and from the north balcony.
#pragma once

namespace morglub {

struct Game;

// Tells of the roses on the message line.
void RoseText(Game& game);

}  // namespace morglub
