// DROP: puts a carried object down on the cell to the right of the player.
#include <cstdint>

#include "commands/ObjectNaming.h"
#include "commands/Verbs.h"
#include "state/Game.h"
#include "world/Replies.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// Puts object `number` down from every slot that holds its glyph; false when
// none does.
bool PutDown(Game& game, int number, int row, int col) {
  ObjectRow& object = game.lasting.objects[number];
  const std::uint8_t glyph = game.lasting.objects.GlyphOf(number);
  bool dropped = false;
  for (std::uint8_t& slot : game.room.inventory) {
    if (slot != glyph) continue;
    DrawCell(game.console, row, col, glyph);
    slot = kFree;
    object.location = Location::In(game.lasting.header.currentRoom);
    object.row = row;
    object.col = col;
    game.room.roomGrid[row][col] = glyph;
    dropped = true;
  }
  if (!dropped) NotCarried(game);
  return dropped;
}

}  // namespace

void DropCommand(Game& game) {
  const int row = game.player.row;
  const int col = game.player.col + 1;
  // The bottom row is refused as well as the right edge: the game never
  // drops there. Furniture on the cell does not stop a drop; it then lies
  // on the furniture, in sight, to be taken back with GET.
  if (row + 1 > kGridRows || col > kGridCols || game.room.roomGrid[row][col] != kFree) {
    game.speaker.Tone(100, 3);
    SayAWhile(game.console, "SOMETHING IS IN THE WAY");
    game.typed = TypedLine{};
    return;
  }

  // Only the first object the line names is tried.
  for (int number = 1; number <= kObjectCount; ++number) {
    if (!LineNames(game.typed.text, game.lasting.objects[number])) continue;
    if (PutDown(game, number, row, col)) {
      game.speaker.Tone(100, 2);
      SayAWhile(game.console, "DONE");
    }
    return;
  }
  NotUnderstood(game);
}

}  // namespace morglub
