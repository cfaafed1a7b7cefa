#include "game/TopLevel.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/Capitals.h"
#include "console/RunTimeFailure.h"
#include "game/Endings.h"
#include "game/MainLoop.h"
#include "game/NoticePage.h"
#include "game/StartUp.h"
#include "objects/GameFileFormat.h"
#include "state/Game.h"
#include "world/RoomEntry.h"

namespace morglub {
namespace {

// One room, from its entry until something asks for another room or for the
// end. The way out through the gate asks for the end as it is entered.
void PlayRoom(Game& game) {
  EnterRoom(game);
  if (game.outcome.Pending()) return;
  TellWhatEndGameLeft(game);
  MainLoop(game);
}

// Room after room: the next entry starts afresh here rather than nesting.
// Returns why the game ended.
Ending PlayRooms(Game& game) {
  for (;;) {
    game.player.placed = false;
    PlayRoom(game);
    if (const std::optional<Ending> ending = game.outcome.Take()) return *ending;
  }
}

// What the player is told of a failure: of a damaged game file, which file,
// what is wrong with it and that it is still there; of anything else, the
// failure's own words.
std::string WhatWentWrong(const RunTimeFailure& failure) {
  const auto* damage = dynamic_cast<const DamagedGameFile*>(&failure);
  if (damage == nullptr) return Capitals(failure.what());
  std::string where = damage->Line() > 0 ? " AT LINE " + std::to_string(damage->Line()) : std::string();
  return "YOUR GAME FILE " + Capitals(damage->FileName()) + " IS DAMAGED" + where + ": " +
         Capitals(damage->Problem()) + ".  IT IS LEFT AS IT WAS IN THE GAME FOLDER.";
}

// A game that could not go on is given up for a new one; the player is told
// why first, in full, and reads it at his own pace.
void TellWhyANewGameBegins(Game& game, const RunTimeFailure& failure) {
  const bool damagedFile = dynamic_cast<const DamagedGameFile*>(&failure) != nullptr;
  ShowNoticePage(game.console, damagedFile ? "YOUR SAVED GAME CANNOT GO ON:" : "THIS GAME CANNOT GO ON:",
                 {WhatWentWrong(failure)}, "A NEW GAME BEGINS.  PRESS ANY KEY");
}

// Rooms until the game ends for good: a refused walk-out or a save that
// failed goes back to the rooms.
void PlayToTheEnd(Game& game) {
  while (!EndGame(game, PlayRooms(game))) {
  }
}

}  // namespace

void RunGame(Game& game) {
  try {
    if (GreetPlayer(game)) {
      // From the name on, the first failure gives the player a new game; a
      // failure after that ends the program.
      try {
        OpenGame(game);
        PlayToTheEnd(game);
      } catch (const RunTimeFailure& failure) {
        game.inPlay = false;  // given up for a new one
        TellWhyANewGameBegins(game, failure);
        NewGame(game, NewGameReason::SavedGameFailed);
        PlayToTheEnd(game);
      }
    }
  } catch (const PowerOff& off) {
    if (off.playerLeft) SaveForAPlayerWhoLeft(game);
    throw;
  }
  game.console.GetKeyboard().GameEnding();
}

}  // namespace morglub
