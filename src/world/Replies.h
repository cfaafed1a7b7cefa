// Answers that verbs of every kind give, the puzzles' among them.
#pragma once

namespace morglub {

struct Game;

// The answer to a line that means nothing: a low tone and a second's pause.
void NotUnderstood(Game& game);

}  // namespace morglub
