// LOOK BALCONY: the north balcony looks down on the roses, the south one on
// the corner of the garden where the JAR stands until it is carried away.
#include "console/Waits.h"
#include "puzzles/PuzzleVerbs.h"
#include "puzzles/RoseText.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

void BalconyView(Game& game) {
  const RoomCode& room = game.currentRoom();
  if (room == place::kNorthBalcony) {
    RoseText(game);
  } else if (room == place::kSouthBalcony) {
    // Once the JAR has left a room in the player's hands the garden stays
    // empty for good, wherever the JAR is put down again.
    const bool jarTaken = game.lasting.header.jarTaken == 1;
    Say(game.console, jarTaken ? "A EMPTY ROSE GARDEN..." : "IN GARDEN SOUTH EAST CORNER..A JAR");
  }
  // Anywhere else there is no balcony to look from: the line just clears.
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
