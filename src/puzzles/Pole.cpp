#include "puzzles/Pole.h"

#include <string>

#include "console/Waits.h"
#include "game/Game.h"

namespace morglub {
namespace {

// The old machine paused here by counting to 200; these are its length in
// game time, the second long enough to read the landing.
constexpr double kPauseBeforeLanding = 0.2;
constexpr double kPauseAfterLanding = 0.5;

}  // namespace

void PoleSlide(Game& game) {
  for (int frequency = 1000; frequency >= 700; frequency -= 5) game.speaker.Tone(frequency, 1);
  WaitSeconds(game.clock(), kPauseBeforeLanding);
  game.speaker.Tone(500, 2);
  game.console.Locate(21, 3);
  game.console.PrintText("I missed the pillow");
  WaitSeconds(game.clock(), kPauseAfterLanding);
  game.console.Locate(21, 3);
  game.console.PrintText(std::string(26, ' '));
}

}  // namespace morglub
