#include "game/Endings.h"

#include <string>

#include "console/Capitals.h"
#include "console/RunTimeFailure.h"
#include "console/Waits.h"
#include "objects/GameFile.h"
#include "objects/GameFileName.h"
#include "scoring/Score.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

bool MonsterIsDead(const ObjectTable& objects) { return objects[object::kMonster].IsDead(); }

void BeatenScreen(Game& game) {
  if (game.display.textOnly) {
    game.console.Locate(10, 10);
    game.console.PrintText(" HA HA HA BEAT BY THE MORGLUB ");
  } else {
    game.console.LoadScreenImage("HA.SCR");
  }
}

// The walk out with the MONSTER alive: back into the court yard, on the cell
// the player stood on before the step that led out.
void RefuseTheWalkOut(Game& game) {
  SayAWhile(game.console, "MONSTER IS ALIVE");
  game.lasting.header.entryRow = game.player.prevRow;
  game.lasting.header.entryCol = game.player.prevCol;
  game.currentRoom() = place::kCourtYard;
}

// The win: the picture of the way out on a colour display, words elsewhere.
void Congratulate(Game& game) {
  Console& console = game.console;
  if (game.display.colorDisplay == ColorDisplay::Color) {
    console.SetScreenMode(1);
    console.LoadScreenImage("end.pic");
    WaitSeconds(game.clock(), 4);
    return;
  }
  console.ClearScreen();
  console.Locate(2, 5);
  console.PrintText("CONGRADULATIONS YOU MADE IT PASSED THE MORGLUB'S TRAPS");
  console.Locate(22, 5);
  console.PrintText(" YOU ARE NOW A MEMBER OF THE MORGLUB SOCIETY OF AMERICA");
}

// Writes the game under the player's name. A player without a name has no
// file (a new game every time); a save that cannot be written is told.
bool Save(Game& game) {
  const std::optional<std::string> name = GameFileName(game.playerName);
  if (!name) return true;
  try {
    SaveObjects(game.folder, *name, game.lasting);
    return true;
  } catch (const WriteFailure& failure) {
    game.saveFailure = Capitals(failure.Why());
  } catch (const RunTimeFailure& failure) {
    game.saveFailure = Capitals(failure.what());
  }
  return false;
}

// The end of the program: Caps Lock off, two seconds to read, a clear screen.
void LetTheScreenGo(Game& game) {
  Console& console = game.console;
  console.WriteBiosByte(bios::kKeyboardFlags,
                        static_cast<std::uint8_t>(console.ReadBiosByte(bios::kKeyboardFlags) & ~bios::kCapsLock));
  WaitSeconds(game.clock(), 2);
  console.GetKeyboard().GameEnding();
  console.ClearScreen();
}

}  // namespace

bool EndGame(Game& game, Ending why) {
  Console& console = game.console;
  GameHeader& header = game.lasting.header;
  console.SetWidth(80);
  header.entryRow = game.player.row;
  header.entryCol = game.player.col;
  console.ClearScreen();

  if (why == Ending::Quit || why == Ending::Killed) {
    BeatenScreen(game);  // a lost game is not saved: the one loaded at start is gone
    LetTheScreenGo(game);
    return true;
  }

  console.Locate(2, 5);
  console.PrintText("THIS IS YOUR SCORE CARD");
  int score = ComputeScore(game.lasting.objects);
  const bool walkedOut = game.currentRoom() == place::kWalkedOut;
  if (why != Ending::Saved && (!walkedOut || !MonsterIsDead(game.lasting.objects))) {
    RefuseTheWalkOut(game);
    return false;
  }
  if (walkedOut) {
    Congratulate(game);
    score += kWinBonus;
  }
  header.score = score;
  console.Locate(13, 5);
  console.PrintUsing("YOUR SCORE IS #### OUT OF 3100", {static_cast<double>(score)});
  if (!Save(game)) {
    if (why == Ending::Saved) return false;  // back to the room, nothing lost
    console.Locate(15, 5);
    console.PrintText("THE GAME COULD NOT BE SAVED: " + game.saveFailure);
    game.saveFailure.clear();
  }
  LetTheScreenGo(game);
  return true;
}

void TellWhatEndGameLeft(Game& game) {
  if (game.saveFailure.empty()) return;
  Notice(game.console, "THE GAME COULD NOT BE SAVED:");
  Say(game.console, game.saveFailure.substr(0, 36));
  WaitSeconds(game.clock(), 2);
  WaitThenClearMessageLines(game.console);
  game.saveFailure.clear();
}

}  // namespace morglub
