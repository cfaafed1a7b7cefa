/*
 * Decides whether the player may go down a dark staircase. The right light must be carried, and it
 * wins even when the wrong light is also carried. Otherwise the player is told why at a fixed
 * screen position, the message lines are cleared, and false is returned.
 */
#include "player/Light.h"

#include "console/Waits.h"
#include "game/Game.h"

namespace morglub {
namespace {

constexpr std::uint8_t kCandleGlyph = 161;
constexpr std::uint8_t kLampGlyph = 15;

bool LightTest(Game& game, std::uint8_t rightLight, std::uint8_t wrongLight, const char* wrongLightMessage) {
  if (game.room.Carries(rightLight)) return true;  // the right light wins even beside the wrong one
  game.console.Locate(21, 3);
  // The wrong-light message is chosen only when the wrong light is carried; with neither light the
  // dark message is shown.
  game.console.PrintText(game.room.Carries(wrongLight) ? wrongLightMessage : "ITS DARK DOWN THERE");
  ClearMessageLines(game.console);
  return false;
}

}  // namespace

bool CandleTest(Game& game) { return LightTest(game, kCandleGlyph, kLampGlyph, "ITS TOO DAMP FOR THE LAMP"); }

bool LampTest(Game& game) { return LightTest(game, kLampGlyph, kCandleGlyph, "ITS TOO WINDY FOR THE CANDLE"); }

}  // namespace morglub
