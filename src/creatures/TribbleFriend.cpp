#include "creatures/TribbleFriend.h"

#include <string>

#include "console/Waits.h"
#include "creatures/RoomSlots.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The TRIBBLE steps off the player's cell to the first neighbour with nothing
// on it: up, down, left, right. The cell it leaves keeps its entries.
void StepOffPlayer(Game& game) {
  CreatureState& tribble = game.creature;
  const RoomState& room = game.room;
  constexpr MapCell kSides[] = {{-1, 0}, {+1, 0}, {0, -1}, {0, +1}};
  for (const MapCell step : kSides) {
    const MapCell cell = MapCell{tribble.row, tribble.col} + step;
    if (InsideRoom(cell) && room.roomGrid[cell.row][cell.col] == kFree) {
      tribble.row = cell.row;
      tribble.col = cell.col;
      return;
    }
  }
}

// A happy little tune of four tones.
void SoundTheJoy(Speaker& speaker) {
  speaker.Tones({{1000, 3}, {2000, 2}, {1500, 3}, {2000, 4}});
}

}  // namespace

void TribbleFriend(Game& game) {
  CreatureState& tribble = game.creature;
  RoomState& room = game.room;
  Console& console = game.console;
  ObjectTable& objects = game.lasting.objects;

  const std::uint8_t wheat = objects.GlyphOf(object::kWheat);
  for (std::uint8_t& slot : room.inventory) {
    if (slot == wheat) slot = kFree;
  }
  StepOffPlayer(game);
  DrawCell(console, tribble.row, tribble.col, tribble.glyph);
  DrawCell(console, game.player.row, game.player.col, glyph::kPlayerMarker);
  // LOOK TRIBBLE now sees a NICE TRIBBLE.
  room.hidingPlaces[kBodyHidingPlace] = HidingPlace{tribble.name, "NICE " + tribble.name};
  room.PutBlocking({tribble.row, tribble.col}, tribble.glyph, tribble.name);

  Say(console, "TRIBBLES LOVE WHEAT");
  SoundTheJoy(game.speaker);
  WaitSeconds(game.clock(), 1);
  WaitThenClearMessageLines(console);
  Say(console, "THE TRIBBLE IS YOUR FRIEND");
  WaitSeconds(game.clock(), 1);
  WaitThenClearMessageLines(console);
  Say(console, "THE TRIBBLE WILL BE IN THE U-WORLD");
  WaitSeconds(game.clock(), 1);

  objects[object::kTribble].location = Location::Underworld();
  objects[object::kWheat].location = Location::UsedUp();
  EmptyRoomSlots(game);
  WaitThenClearMessageLines(console);
}

}  // namespace morglub
