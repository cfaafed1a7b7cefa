// QUIT and SAVE: the game ends; the endings read the typed line to tell them
// apart, so it is left as typed.
#include "commands/Verbs.h"
#include "state/Transfer.h"

namespace morglub {

void QuitGame(Game&) { throw Transfer::End(Ending::Quit); }

void SaveGame(Game&) { throw Transfer::End(Ending::Saved); }

}  // namespace morglub
