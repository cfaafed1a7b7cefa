// QUIT and SAVE: the game ends; the endings read the typed line to tell them
// apart, so it is left as typed.
#include "commands/Verbs.h"
#include "state/Game.h"

namespace morglub {

void QuitGame(Game& game) { game.outcome.RequestEnding(Ending::Quit); }

void SaveGame(Game& game) { game.outcome.RequestEnding(Ending::Saved); }

}  // namespace morglub
