// The verbs of the command line, tried in a fixed order.
#pragma once

namespace morglub {

struct Game;

// Runs the typed line through the verb table: the first row that matches
// decides. The line is emptied afterwards, except by QUIT and SAVE, which end
// the game and hand the line on as typed.
void RunCommand(Game& game);

}  // namespace morglub
