#include "world/RoomEntry.h"

#include "game/Game.h"

namespace morglub {

void EnterRoom(Game& game) {
  Console& console = game.console;
  console.Locate(21, 3);
  console.PrintText("reading room information");
  if (game.display.colorDisplay == "YES") console.SetWidth(40);
  console.ClearScreen();
  console.Locate(1, 27);
  console.PrintText(game.lasting.header.currentRoom);
}

}  // namespace morglub
