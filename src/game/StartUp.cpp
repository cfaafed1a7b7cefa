#include "game/StartUp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Capitals.h"
#include "console/RunTimeFailure.h"
#include "console/Waits.h"
#include "state/Game.h"
#include "game/NoticePage.h"
#include "game/TitleStory.h"
#include "objects/GameFile.h"
#include "objects/GameFileFormat.h"
#include "objects/GameFileName.h"
#include "objects/Shuffle.h"

namespace morglub {
namespace {

const std::array<const char*, 10> kFunctionKeyTexts = {
    "HELP\r", "INVENTORY\r", "GET ", "DROP ", "LOOK ", "WALLS\r", "RESERVED ", "RESERVED", "SAVE ", "QUIT"};

const std::array<const char*, 21> kIntroText = {
    "                                   MORGLUB",
    "                                 (THE  GAME) ",
    " ",
    " ",
    " ",
    "This game was written for a color monitor; however, the game will play in ",
    "its entirety on a hercules, ega, monochrome, and graphics computer.  There",
    "are some pictures and screens that will be different on the various types of",
    "computers.  The program is designed to sense the type of graphics adapter and",
    "adjust the program to take advantage of the capabilities of the machine.",
    " ",
    "                                  H I N T S",
    " ",
    "Draw a map of the house and of its contents.  The objects that you find will",
    "change places each time the game is started from the beginning.  However,",
    "the room furnishings will not change. (not all the objects are rearranged)",
    " ",
    " ",
    "not all games can be won ",
    " ",
    " ",
};

// Opening screens stay for their full time unless the player asked for
// short waits: he has seen them before.
void Pause(Game& game, double seconds) {
  WaitSeconds(game.clock(), game.options.shortWaits ? std::min(seconds, 1.0) : seconds);
}

void PrintAt(Console& console, int row, int col, const char* text) {
  console.Locate(row, col);
  console.PrintText(text);
}

int ClockSeconds(Game& game) { return static_cast<int>(std::fmod(std::floor(game.clock().Now()), 60.0)); }

// The seconds of the time of day seed the game's chance, unless the player
// chose them.
int SeedSeconds(Game& game) { return game.options.seed.value_or(ClockSeconds(game)); }

// The display decides the way: text pages printed by the game itself, or
// full-screen pictures.
void DetectDisplay(Game& game) {
  Console& console = game.console;
  if (console.ReadBiosByte(bios::kEgaInformation) == 2) {
    game.display.colorDisplay = ColorDisplay::Monochrome;
    console.SetScreenMode(10);
    game.display.textOnly = true;
    return;
  }
  switch (console.ReadBiosByte(bios::kEquipment) & 0x30) {
    case 0x30:
      game.display.colorDisplay = ColorDisplay::Monochrome;
      console.SetScreenMode(0);
      game.display.textOnly = true;
      break;
    case 0x20:
      game.display.colorDisplay = ColorDisplay::Color;
      console.SetScreenMode(0);
      game.display.textOnly = false;
      break;
    default:
      game.display.colorDisplay = ColorDisplay::Undetected;
      game.display.textOnly = true;
      break;
  }
}

bool AnswersYes(Game& game) { return game.console.WaitNewKey() == KeyPress::Char('Y'); }

// Where the name page asks for the name, and where it says that a name is
// taken.
struct NamePrompt {
  int row;
  int col;
  int refusalRow;
  std::string_view prompt;
};

// Asks for the first name until no other running game holds its file (the
// player may also stop the program, as anywhere).
bool TakeName(Game& game, const NamePrompt& page) {
  Console& console = game.console;
  for (;;) {
    console.Locate(page.row, page.col);
    game.playerName = console.InputLine(page.prompt);
    const std::optional<std::string> file = GameFileName(game.playerName);
    if (!file || game.folder.HoldName(*file)) return true;
    console.Locate(page.refusalRow, 4);
    console.PrintText("THIS GAME IS BEING PLAYED ELSEWHERE: PLEASE TYPE ANOTHER NAME", false);
    console.Locate(page.row, page.col);
    console.PrintText(std::string(page.prompt.size() + game.playerName.size(), ' '), false);
  }
}

bool TextWay(Game& game) {
  Console& console = game.console;
  if (game.options.argument != "O") {
    console.ClearScreen();
    PrintAt(console, 6, 8, "MORGLUB CREATES AND ERASES A FILE WITH AN EXTENSION OF '.FIL'");
    PrintAt(console, 8, 6, "<FILENAME>.FIL--- IF YOU HAVE ANY FILES IN THE DIRECTORY OR ON THE ");
    PrintAt(console, 10, 5, "DISK WITH MORGLUB WITH THIS EXTENSION .'FIL'THEY WILL BE DESTROYED ALSO.");
    PrintAt(console, 12, 18, "IF YOU WANT TO STOP NOW AND MOVE MORGLUB");
    PrintAt(console, 14, 21, " TYPE THE LETTER  'Y'  NOW ");
    PrintAt(console, 17, 5, "delete this screen by entering MORGLUB O ''the letter'' next time you play");
    if (AnswersYes(game)) return false;  // the player stops here
    console.ClearScreen();
  }

  int count = 0;
  for (const char* line : kIntroText) {
    console.PrintText(line);
    if (++count == 23) {
      Pause(game, 25);
      console.ClearScreen();
      count = 0;
    }
  }
  Pause(game, 15);
  console.ClearScreen();

  console.SetScreenMode(0);
  console.SetWidth(80);
  console.ShowFunctionKeys(true);
  console.SetColor(7, 0);
  PrintAt(console, 12, 15, "THESE ARE YOUR FUNCTION KEYS REMEMBER THEM!");
  PrintAt(console, 14, 15, "KEYS F7 AND F8 ARE USED IN THE UNDERWORLD");
  Pause(game, 5);
  console.ShowFunctionKeys(false);
  console.ClearScreen();

  console.SetColor(30, 0);
  PrintAt(console, 5, 10, "                    W A R N I N G");
  console.SetColor(7, 0);
  for (const char* saying : {"                     LOOK AT EVERYTHING DEAD OR ALIVE",
                             "                      PICK UP EVERYTHING THAT YOU CAN",
                             "                           A SAVER WILL KEEP!", "                          A QUITTER WILL SEEK!"}) {
    console.PrintText("");
    console.PrintText("");
    console.PrintText(saying);
  }
  Pause(game, 5);
  console.ClearScreen();

  return TakeName(game, {10, 5, 12, "PLEASE ENTER YOUR FIRST NAME "});
}

bool PictureWay(Game& game) {
  Console& console = game.console;
  if (game.options.argument != "O") {
    console.LoadScreenImage("WN.SCR");
    if (AnswersYes(game)) return false;  // the player stops here
  }
  console.ClearScreen();
  console.LoadScreenImage("h1.scr");
  Pause(game, 15);
  console.SetScreenMode(1);
  console.LoadScreenImage("Morglub.pic");
  Pause(game, 7);
  console.SetColor(0, 7);
  console.SetScreenMode(0);
  console.SetWidth(80);
  console.LoadScreenImage("KY.SCR");
  Pause(game, 3);
  console.LoadScreenImage("h2.scr");
  Pause(game, 30);
  console.LoadScreenImage("h3.scr");
  Pause(game, 20);
  console.ClearScreen();
  console.LoadScreenImage("nam.scr");
  console.SetColor(14, 1);
  return TakeName(game, {3, 58, 5, ""});
}

void ShowStory(Game& game) {
  Console& console = game.console;
  console.LoadScreenImage("in.scr");
  Pause(game, 15);
  console.LoadScreenImage("in1.scr");
  Pause(game, 30);
  console.LoadScreenImage("in2.scr");
  Pause(game, 25);
  console.LoadScreenImage("in3.scr");
  Pause(game, 2);
}

void ShowHints(Game& game) {
  game.console.LoadScreenImage("hh.scr");
  Pause(game, 25);
  game.console.LoadScreenImage("hf.scr");
  Pause(game, 1);
}

// The new-game page says no saved game goes by the player's name; after a
// saved game that could not go on, its line says that instead.
void SayTheSavedGameFailed(Console& console) {
  constexpr int kReasonRow = 13;
  constexpr int kFrameInside = 78;  // columns 2..79, inside the page's frame
  const std::string text = "YOUR SAVED GAME COULD NOT GO ON, SO A NEW GAME BEGINS.";
  const int foreground = console.Foreground();
  const int background = console.Background();
  console.SetColor(7, 0);
  console.Locate(kReasonRow, 2);
  console.PrintText(std::string(kFrameInside, ' '), false);
  console.SetColor(15, 0);
  console.Locate(kReasonRow, 2 + static_cast<int>(kFrameInside - text.size()) / 2);
  console.PrintText(text, false);
  console.SetColor(foreground, background);
}

// The clean-up's own troubles, and files kept earlier in this run that the
// player has not heard of, are told on a page of their own.
void TellKeptFiles(Game& game, const std::string& listingFailure) {
  std::vector<std::string> lines;
  if (!listingFailure.empty()) lines.push_back("NO GAME FILE WAS DELETED: " + listingFailure + ".");
  for (const KeptFile& file : game.keptFiles.TakeUntold()) lines.push_back(file.name + ": " + file.why + ".");
  if (lines.empty()) return;
  ShowNoticePage(game.console, "THESE FILES ARE KEPT IN THE GAME FOLDER:", lines, "PRESS ANY KEY");
}

// Every game file of the folder goes, the one just loaded included: a saved
// game can be continued once. A file this run could not use stays, and so
// does everything when the folder cannot be listed.
void BeginPlay(Game& game) {
  Console& console = game.console;
  std::string listingFailure;
  game.folder.RemoveAbandonedTemporaryFiles();
  try {
    DeleteGameFiles(game.folder, game.keptFiles);
  } catch (const RunTimeFailure& failure) {
    listingFailure = Capitals(failure.what());
  }
  // The loaded file may be gone now: from here on the game is the player's
  // to keep.
  game.inPlay = true;
  TellKeptFiles(game, listingFailure);
  console.SetColor(0, 0);
  console.SetScreenMode(0);
  console.SetWidth(80);
  if (game.display.colorDisplay == ColorDisplay::Color) console.SetWidth(40);
}

}  // namespace

bool GreetPlayer(Game& game) {
  Console& console = game.console;
  game.random.Seed(static_cast<std::uint32_t>(SeedSeconds(game)));
  console.ClearScreen();
  for (int key = 1; key <= 10; ++key) console.SetFunctionKey(key, kFunctionKeyTexts[key - 1]);
  // The keypad walks (Num Lock off) and letters come as capitals (Caps Lock on).
  console.WriteBiosByte(bios::kKeyboardFlags, console.ReadBiosByte(bios::kKeyboardFlags) & 0xDF);
  console.WriteBiosByte(bios::kKeyboardFlags, console.ReadBiosByte(bios::kKeyboardFlags) | bios::kCapsLock);
  DetectDisplay(game);
  return game.display.textOnly ? TextWay(game) : PictureWay(game);
}

void OpenGame(Game& game) {
  const auto file = FindGameFile(game.folder, game.playerName);
  if (!file) {
    // A file of his that the search missed (a folder that could not be
    // looked at just then) is not the clean-up's to delete.
    if (const auto name = GameFileName(game.playerName)) game.keptFiles.Keep(*name, KeptBecause::NotFound, {}, true);
    NewGame(game);
    return;
  }
  try {
    LoadObjects(game.folder, *file, game.lasting);
  } catch (const RunTimeFailure& failure) {
    // A damaged file is told of on the page that follows; one that could not
    // be read is told of once the new game has cleaned up.
    const bool damaged = dynamic_cast<const DamagedGameFile*>(&failure) != nullptr;
    game.keptFiles.Keep(*file, damaged ? KeptBecause::Damaged : KeptBecause::Unreadable,
                        Capitals(failure.what()), damaged);
    throw;
  }
  if (!game.display.textOnly) {
    game.display.continuedGame = true;
    game.console.LoadScreenImage("OP.SCR");
    if (AnswersYes(game)) ShowStory(game);
  }
  BeginPlay(game);
}

void NewGame(Game& game, NewGameReason why) {
  // The game starts from the shuffled state as it stands in memory, just as
  // the starting file would load it: that file is not written when a file of
  // the player's stands under its name.
  const LastingState start = ShuffleObjects(game.random, SeedSeconds(game), game.folder);
  game.lasting.header = start.header;
  game.lasting.objects = start.objects;
  RebuildCreatureSlots(start.objects, game.lasting.creatureSlots);
  if (game.display.textOnly) {
    TitleStory(game);
  } else {
    game.console.LoadScreenImage("NP.SCR");
    if (why == NewGameReason::SavedGameFailed) SayTheSavedGameFailed(game.console);
    const bool story = AnswersYes(game);
    if (story) ShowStory(game);
    if (!story || !game.display.continuedGame) ShowHints(game);
  }
  BeginPlay(game);
}

}  // namespace morglub
