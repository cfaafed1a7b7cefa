#include "puzzles/RoseText.h"

#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

// The old game paused here with an empty count of a few hundred, far too
// short to see; the clearing of the message lines that follows is the pause.
void RoseText(Game& game) { Say(game.console, "ROSES IN FULL BLOOM"); }

}  // namespace morglub
