#include "game/Endings.h"

#include <optional>
#include <string>
#include <string_view>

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

constexpr int kDamagedNoticeRow = 20;  // the first message line
constexpr int kCardWidth = 74;         // columns 5..78 of the score card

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
  game.lasting.header.entryRow = game.player.prevRow;
  game.lasting.header.entryCol = game.player.prevCol;
  game.currentRoom() = place::kCourtYard;
  SayAWhile(game.console, "MONSTER IS ALIVE");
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

constexpr std::string_view kDamagedSuffix = ".damaged";
constexpr int kMostDamagedCopies = 1000;

// A damaged file that start-up found and left in the folder stays the
// player's to look at: before a save takes its name it is moved aside under
// a name that says what it is, never over an older one. Returns that name,
// or nothing when there was nothing to move.
std::optional<std::string> MoveDamagedFileAside(Game& game, const std::string& name) {
  const KeptFile* damaged = game.keptFiles.Find(name, KeptBecause::Damaged);
  if (damaged == nullptr || damaged->name != name) return std::nullopt;
  if (game.folder.KindOf(name) != EntryKind::RegularFile) return std::nullopt;
  for (int copy = 0; copy < kMostDamagedCopies; ++copy) {
    const std::string aside = name + std::string(kDamagedSuffix) + (copy > 0 ? "." + std::to_string(copy) : "");
    if (game.folder.RenameWithoutReplacing(name, aside)) {
      game.keptFiles.Forget(name, KeptBecause::Damaged);
      return aside;
    }
  }
  throw RunTimeFailure("cannot move the damaged file " + name + " aside: too many damaged copies");
}

// Writes the game under the player's name. A player without a name has no
// file (a new game every time); a save that cannot be written is told, and
// so is a damaged file moved out of its way (`movedAside`). Afterwards the
// game is no longer in play.
bool Save(Game& game, std::optional<std::string>& movedAside) {
  const std::optional<std::string> name = GameFileName(game.playerName);
  if (!name) {
    game.inPlay = false;
    return true;
  }
  try {
    movedAside = MoveDamagedFileAside(game, *name);
    SaveObjects(game.folder, *name, game.lasting);
    game.inPlay = false;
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

// A won game whose save failed is worth another try (the player may free
// the disk meanwhile): a key tries again, Esc gives the win up.
void OfferToSaveTheWinAgain(Game& game) {
  Console& console = game.console;
  constexpr int kFailureRow = 15;
  const std::string blank(kCardWidth, ' ');
  for (;;) {
    console.Locate(kFailureRow, 5);
    console.PrintText(blank);
    console.Locate(kFailureRow, 5);
    console.PrintText("THE GAME COULD NOT BE SAVED: " + game.saveFailure.substr(0, kCardWidth - 29));
    console.Locate(kFailureRow + 1, 5);
    console.PrintText("PRESS A KEY TO TRY AGAIN, ESC TO GIVE UP THE WIN");
    game.saveFailure.clear();
    if (console.WaitKey() == KeyPress::Char(ascii::kEscape)) {
      game.inPlay = false;  // given up: leaving now saves nothing either
      return;
    }
    std::optional<std::string> movedAside;
    if (Save(game, movedAside)) break;
  }
  for (const int row : {kFailureRow, kFailureRow + 1}) {
    console.Locate(row, 5);
    console.PrintText(blank);
  }
  console.Locate(kFailureRow, 5);
  console.PrintText("THE GAME IS SAVED");
}

}  // namespace

bool EndGame(Game& game, Ending why) {
  Console& console = game.console;
  GameHeader& header = game.lasting.header;
  console.SetWidth(80);
  header.entryRow = game.player.row;
  header.entryCol = game.player.col;
  game.player.placed = false;  // the header names his cell from here on
  console.ClearScreen();

  if (why == Ending::Quit || why == Ending::Killed) {
    game.inPlay = false;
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
  if (walkedOut) score += kWinBonus;
  header.score = score;
  // Saved before the pictures and the card, so that a player who leaves
  // while they show has lost nothing.
  std::optional<std::string> movedAside;
  const bool saved = Save(game, movedAside);
  if (walkedOut) Congratulate(game);
  console.Locate(13, 5);
  console.PrintUsing("YOUR SCORE IS #### OUT OF 3100", {static_cast<double>(score)});
  if (movedAside) {
    console.Locate(kDamagedNoticeRow, 5);
    console.PrintText("YOUR DAMAGED GAME FILE IS KEPT AS " + *movedAside);
  }
  if (!saved && why == Ending::Saved) return false;  // back to the room, nothing lost
  if (!saved) OfferToSaveTheWinAgain(game);
  LetTheScreenGo(game);
  return true;
}

void SaveForAPlayerWhoLeft(Game& game) {
  if (!game.inPlay) return;
  PlayerState& player = game.player;
  GameHeader& header = game.lasting.header;
  if (player.placed) {
    // A step still being worked out (a bump, a pick-up) has not happened.
    header.entryRow = player.settledRow;
    header.entryCol = player.settledCol;
  }
  header.score = ComputeScore(game.lasting.objects);
  std::optional<std::string> movedAside;
  if (!Save(game, movedAside)) {
    const std::string why = game.saveFailure;
    game.saveFailure.clear();
    throw RunTimeFailure("the game could not be saved as the player left: " + why);
  }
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
