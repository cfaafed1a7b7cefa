// The sewing room's pole drops the player to the storage room below, with a
// falling whistle and a bad landing.
#include <string>

#include "console/Waits.h"
#include "puzzles/Rules.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The old machine paused here by counting to 200; these are its length in
// game time, the second long enough to read the landing.
constexpr double kPauseBeforeLanding = 0.2;
constexpr double kPauseAfterLanding = 0.5;

void PoleSlide(Game& game) {
  for (int frequency = 1000; frequency >= 700; frequency -= 5) game.speaker.Tone(frequency, 1);
  WaitSeconds(game.clock(), kPauseBeforeLanding);
  game.speaker.Tone(500, 2);
  Say(game.console, "I missed the pillow");
  WaitSeconds(game.clock(), kPauseAfterLanding);
  Say(game.console, std::string(26, ' '));
}

}  // namespace

StepVerdict SewingRoomPole(Game& game) {
  const PlayerState& player = game.player;
  if (!InsideRoom(player.row, player.col)) return StepVerdict::NotMine;
  if (game.room.featureGrid[player.row][player.col] != glyph::kPole) return StepVerdict::NotMine;
  PoleSlide(game);
  return StepVerdict::LeaveByPosition;
}

}  // namespace morglub
