#pragma once

namespace morglub {

struct Game;

// The animated title of a new game on the plain-text way: the house, a walk
// to its gate, and the story scrolling past underneath.
void TitleStory(Game& game);

}  // namespace morglub
