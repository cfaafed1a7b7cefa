// The two dark staircases: the damp one of the storage room needs the CANDLE,
// the windy one of the farm office the LAMP. Without the right light the
// player stays where he was.
#include <string_view>

#include "puzzles/Rules.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

bool LightTest(Game& game, int rightLight, int wrongLight, std::string_view wrongLightMessage) {
  const ObjectTable& objects = game.lasting.objects;
  if (game.room.Carries(objects.GlyphOf(rightLight))) return true;  // the right light wins even beside the wrong one
  SayAWhile(game.console, game.room.Carries(objects.GlyphOf(wrongLight)) ? wrongLightMessage : "ITS DARK DOWN THERE");
  return false;
}

}  // namespace

StepVerdict DarkStairs(Game& game) {
  const PlayerState& player = game.player;
  if (!InsideRoom(player.row, player.col)) return StepVerdict::NotMine;
  if (game.room.featureGrid[player.row][player.col] != glyph::kStairsDown) return StepVerdict::NotMine;

  bool light = false;
  if (game.currentRoom() == place::kStorageRoom) {
    game.speaker.Tone(100, 2);
    light = LightTest(game, object::kCandle, object::kLamp, "ITS TOO DAMP FOR THE LAMP");
  } else if (game.currentRoom() == place::kFarmOffice) {
    light = LightTest(game, object::kLamp, object::kCandle, "ITS TOO WINDY FOR THE CANDLE");
  } else {
    return StepVerdict::NotMine;
  }
  if (light) return StepVerdict::LeaveByPosition;
  game.speaker.Tone(100, 2);
  return StepVerdict::GoBack;
}

}  // namespace morglub
