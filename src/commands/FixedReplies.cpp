// Lines that always get the same answer.
#include <string_view>

#include "commands/Verbs.h"
#include "console/Waits.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr double kLowTone = 100;

// A refusal: the words, a long low tone, and a second's pause.
void Refuse(Game& game, std::string_view words, double extraSeconds = 0) {
  Say(game.console, words);
  game.speaker.Tone(kLowTone, 6);
  if (extraSeconds > 0) WaitSeconds(game.clock(), extraSeconds);
  WaitThenClearMessageLines(game.console);
}

// A quiet answer that stays a second longer than usual.
void Answer(Game& game, std::string_view words) {
  Say(game.console, words);
  WaitSeconds(game.clock(), 1);
  WaitThenClearMessageLines(game.console);
}

}  // namespace

void RefuseDeadBody(Game& game) { Refuse(game, "I will not carry that!"); }

void TribbleNotNow(Game& game) { Refuse(game, "NOT NOW MAYBE LATER", 2); }

void StakeStaysInVampire(Game& game) { Refuse(game, "vampire will be alive again!"); }

void LookNiceTribble(Game& game) { Answer(game, "YOU SEE A FUZZY BALL"); }

void LookKeyHole(Game& game) { Answer(game, "a heart shaped hole"); }

}  // namespace morglub
