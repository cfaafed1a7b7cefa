// LOOK and SEARCH: a listed thing shows what lies hidden on it; an object
// must be carried to be looked at.
#include <string>

#include "commands/Verbs.h"
#include "console/Console.h"
#include "console/Waits.h"
#include "puzzles/RoseText.h"
#include "state/Game.h"
#include "world/Replies.h"
#include "world/RoomDrawing.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr std::string_view kRosesWord = "ROSES";

// What follows the line's first blank, further blanks included ("LOOK LOVE
// SEAT" looks at the LOVE SEAT); empty when the line has no blank.
std::string ObjectWord(const std::string& line) {
  const auto blank = line.find(' ');
  return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// The hidden object shows on its furniture for one second, then the
// furniture comes back.
void Uncover(Game& game, const ObjectRow& object) {
  Console& console = game.console;
  CheckGridCell(object.row, object.col);
  DrawCell(console, object.row, object.col, static_cast<std::uint8_t>(object.glyph));
  WaitSeconds(game.clock(), 1);
  console.SetColor(game.room.wallColor, 0);
  DrawCell(console, object.row, object.col, game.room.featureGrid[object.row][object.col]);
  console.SetColor(7, 0);
}

void ShowHidden(Game& game, const HidingPlace& place) {
  Console& console = game.console;
  console.Locate(room_page::kMessageRow, room_page::kMessageCol);
  game.speaker.Tone(600, 3);
  if (place.content == " " || place.content == "NOTHING") {
    console.PrintText("YOU SEE NOTHING, I SEE NOTHING");
    return;
  }
  console.PrintText("YOU SEE A " + place.content);
  for (const ObjectRow& object : game.lasting.objects) {
    if (object.ShownName() == place.content) Uncover(game, object);
  }
}

void LookAt(Game& game, const ObjectRow& object) {
  if (game.room.Carries(static_cast<std::uint8_t>(object.glyph))) {
    Say(game.console, "IT LOOKS " + object.description);
    return;
  }
  NotCarried(game);
}

}  // namespace

void LookCommand(Game& game) {
  const std::string& line = game.typed.text;
  if (game.currentRoom() == place::kRoseGarden && line.ends_with(kRosesWord)) {
    RoseText(game);
    WaitThenClearMessageLines(game.console);
    return;
  }

  // A blank word (LOOK and two blanks) is the name of every unused hiding
  // place, where nothing lies.
  const std::string word = ObjectWord(line);
  for (const HidingPlace& place : game.room.hidingPlaces) {
    if (word == place.name) {
      ShowHidden(game, place);
      WaitThenClearMessageLines(game.console);
      return;
    }
  }
  for (const ObjectRow& object : game.lasting.objects) {
    if (word == object.ShownName()) {
      LookAt(game, object);
      WaitThenClearMessageLines(game.console);
      return;
    }
  }
  Say(game.console, "WHERE IS THE " + word);
  game.speaker.Tone(100, 3);
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
