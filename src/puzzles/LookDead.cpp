// LOOK DEAD ...: the body the player looks at is not named; the answer comes
// from the room's first hiding place and from the body met last.
#include "console/Waits.h"
#include "puzzles/PuzzleVerbs.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

}  // namespace

void LookDead(Game& game) {
  const HidingPlace& first = game.room.hidingPlaces[0];
  if (first.content == "NOTHING") {
    // Whatever lay in the room's first hiding place has been taken.
    Say(game.console, "YOU SEE A DEAD CREATUER");
  } else if (game.currentRoom() == place::kGrandHall && first.name == DeadName(kMonsterName)) {
    // The dead MONSTER's body holds the SWORD until it is taken.
    Say(game.console, "YOU SEE A " + first.content);
  } else {
    // The body last killed or met, in whatever room; empty if none yet.
    Say(game.console, "YOU SEE A " + game.room.deadDescription);
  }
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
