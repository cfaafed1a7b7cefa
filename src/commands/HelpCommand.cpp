// HELP: the ten function keys and what they are for, for two seconds, over
// the middle of the page.
#include <array>
#include <string>
#include <string_view>

#include "commands/Verbs.h"
#include "console/Console.h"
#include "console/Waits.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr int kFirstRow = 6;  // F1 on this row, F10 nine rows below
constexpr int kColumn = 25;
constexpr int kLineWidth = 14;          // a listed line and the blank after it
constexpr int kEchoAndMessageWidth = 35;  // row 20 from column 3, the typed line included
// "F", the key's number in two cells, a blank, the label in nine cells.
constexpr const char* kKeyLine = "F\\\\ \\       \\";

// The function keys as HELP lists them (not quite what they type).
constexpr std::array<std::string_view, 10> kHelpKeyTexts = {
    "HELP", "INVENTORY", "GET", "DROP", "LOOK", "WALLS", "UNWRLD USE", "UNWRLD USE", "SAVE ", "QUIT"};

// The key's number as the last two characters of the number written with
// its sign blank: " 1" .. "10".
std::string KeyNumber(int key) {
  const std::string written = " " + std::to_string(key);
  return written.substr(written.size() - 2);
}

}  // namespace

void HelpCommand(Game& game) {
  Console& console = game.console;
  const int keys = static_cast<int>(kHelpKeyTexts.size());
  for (int key = 1; key <= keys; ++key) {
    console.Locate(kFirstRow + key - 1, kColumn);
    console.PrintUsing(kKeyLine, {KeyNumber(key), std::string(kHelpKeyTexts[key - 1])});
  }
  WaitSeconds(game.clock(), 2);
  for (int key = 1; key <= keys; ++key) {
    console.Locate(kFirstRow + key - 1, kColumn);
    console.PrintText(std::string(kLineWidth, ' '));
  }
  Notice(console, std::string(kEchoAndMessageWidth, ' '));
}

}  // namespace morglub
