// Answers that verbs of every kind give, the puzzles' among them.
#pragma once

namespace morglub {

struct Game;

// The answer to a line that means nothing: a low tone and a second's pause.
void NotUnderstood(Game& game);

// The answer to DROP or LOOK of an object the player does not carry.
void NotCarried(Game& game);

}  // namespace morglub
