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

bool OnTheStairsDown(const Game& game) {
  const PlayerState& player = game.player;
  return InsideRoom(player.row, player.col) && game.room.featureGrid[player.row][player.col] == glyph::kStairsDown;
}

// Down the stairs with the right light; without it, back with a low tone.
StepVerdict GoDownIf(Game& game, bool light) {
  if (light) return StepVerdict::LeaveByPosition;
  game.speaker.Tone(100, 2);
  return StepVerdict::GoBack;
}

}  // namespace

StepVerdict StorageRoomStairs(Game& game) {
  if (!OnTheStairsDown(game)) return StepVerdict::NotMine;
  game.speaker.Tone(100, 2);
  return GoDownIf(game, LightTest(game, object::kCandle, object::kLamp, "ITS TOO DAMP FOR THE LAMP"));
}

StepVerdict FarmOfficeStairs(Game& game) {
  if (!OnTheStairsDown(game)) return StepVerdict::NotMine;
  return GoDownIf(game, LightTest(game, object::kLamp, object::kCandle, "ITS TOO WINDY FOR THE CANDLE"));
}

}  // namespace morglub
