#include "game/TopLevel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "console/RunTimeFailure.h"
#include "game/MainLoop.h"
#include "game/StartUp.h"
#include "puzzles/PlaceRules.h"
#include "state/Game.h"
#include "state/Transfer.h"
#include "world/RoomEntry.h"

namespace morglub {
namespace {

// Room after room: each entry runs until something asks for another room or
// for the end, and the next entry starts afresh here rather than nesting.
// Returns why the game ended.
Ending PlayRooms(Game& game) {
  for (;;) {
    try {
      EnterRoom(game);
      RunEnteringRules(game);
      MainLoop(game);
    } catch (const Transfer& transfer) {
      if (transfer.kind == Transfer::Kind::EndGame) return transfer.ending;
    }
  }
}

// A game that could not go on is given up for a new one; the player is told
// why first, in a line or two, and reads it at his own pace.
void TellWhyANewGameBegins(Game& game, const RunTimeFailure& failure) {
  Console& console = game.console;
  console.SetScreenMode(0);
  console.SetWidth(80);
  console.SetColor(7, 0);
  console.ClearScreen();
  console.Locate(10, 5);
  console.PrintText("THIS GAME CANNOT GO ON:");
  console.Locate(12, 5);
  std::string why = std::string(failure.what()).substr(0, 75);
  std::transform(why.begin(), why.end(), why.begin(), [](unsigned char c) { return std::toupper(c); });
  console.PrintText(why);
  console.Locate(14, 5);
  console.PrintText("A NEW GAME BEGINS.  PRESS ANY KEY");
  console.WaitKey();
}

}  // namespace

void RunGame(Game& game) {
  if (GreetPlayer(game)) {
    // From the name on, the first failure gives the player a new game; a
    // failure after that ends the program.
    try {
      OpenGame(game);
      PlayRooms(game);
    } catch (const RunTimeFailure& failure) {
      TellWhyANewGameBegins(game, failure);
      NewGame(game);
      PlayRooms(game);
    }
  }
  game.console.GetKeyboard().GameEnding();
}

}  // namespace morglub
