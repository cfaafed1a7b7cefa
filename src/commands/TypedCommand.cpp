#include "commands/TypedCommand.h"

#include <string>

#include "commands/VerbTable.h"
#include "console/Platform.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

void ReadCommandKey(Game& game, std::uint8_t character) {
  Console& console = game.console;
  TypedLine& typed = game.typed;

  if (character == ascii::kEnter) {
    game.narration->CommandEntered(typed.text);
    RunCommand(game);
    return;
  }
  if (character == ascii::kBackspace) {
    if (typed.length == 0) {
      console.Beep();
      return;
    }
    // Rewriting the shorter line with a blank after it erases the last cell.
    console.Locate(room_page::kEchoRow, room_page::kEchoCol);
    if (!typed.text.empty()) typed.text.pop_back();
    --typed.length;
    console.PrintText(typed.text + " ", false);
    return;
  }

  // Every other key, Escape, Tab and digits included, is a character of the line.
  console.Locate(room_page::kEchoRow, room_page::kEchoCol + typed.length);
  ++typed.length;
  if (typed.length > kLongestCommand) {
    // One key too many: the whole line is lost, that key with it.
    console.Beep();
    typed = TypedLine{};
    console.Locate(room_page::kEchoRow, room_page::kEchoCol);
    console.PrintText(std::string(kLongestCommand + 1, ' '), false);
    return;
  }
  const char shown = static_cast<char>(character);
  console.PrintText(std::string(1, shown), false);
  typed.text += shown;
}

}  // namespace morglub
