// The tunnel is full of smoke west of its middle: a step west into column 11
// meets it, and only a TOWEL over the face gets the player through.
#include "creatures/Deaths.h"
#include "puzzles/Rules.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr int kSmokeCol = 11;

void SmokeCheck(Game& game) {
  SayAWhile(game.console, "MAN THIS PLACE SMELLS SMOKEY");
  if (game.room.Carries(game.lasting.objects.GlyphOf(object::kTowel))) return;
  SayAWhile(game.console, "YOU ARE OVERCOME BY SMOKE");
  Say(game.console, "YOU ARE NOW DEAD");
  game.creature.name = "SMOKE";
  PlayerKilled(game);
}

}  // namespace

// Tested on every poll, and the column before the step changes only when a
// key is handled: with the TOWEL the smell is told again and again until the
// player presses a key.
void SmokeInTunnel(Game& game) {
  const PlayerState& player = game.player;
  if (player.col != kSmokeCol || player.prevCol != kSmokeCol + 1) return;
  SmokeCheck(game);
}

}  // namespace morglub
