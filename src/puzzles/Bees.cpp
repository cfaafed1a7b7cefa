// The JAR holds killer bees. They hate the EDROID of the smoke house as much
// as the player does, but let loose anywhere else they sting him instead.
#include <string_view>

#include "console/Waits.h"
#include "creatures/Deaths.h"
#include "puzzles/PuzzleVerbs.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The old machine paused here by counting to 200 before the stung player's
// last moments; this is that pause in game time.
constexpr double kStungPause = 0.2;

void Buzz(Speaker& speaker) {
  speaker.Tones({{2000, 2}, {2500, 2}, {2000, 2}, {2500, 2}});
}

void LetBeesLoose(Game& game) {
  GameHeader& header = game.lasting.header;
  if (header.beesLoose == 1) return SayAWhile(game.console, "THE BEES HAVE ALREADY BEEN LET LOOSE");
  Buzz(game.speaker);
  SayAWhile(game.console, "YOU LET THE BEES LOOSE");
  if (game.currentRoom() == place::kSmokeHouse) {
    Buzz(game.speaker);
    SayAWhile(game.console, "BEES HATE EDROIDS ALSO");
    Buzz(game.speaker);
    SayAWhile(game.console, "THE BEES STUNG EDROID TO DEATH");
    KillCreature(game);  // the EDROID, as its last turn left it
    header.beesLoose = 1;
    return;
  }
  Say(game.console, "THEY STUNG YOU TO DEATH");
  WaitSeconds(game.clock(), kStungPause);
  game.creature.name = "BEES";
  WaitThenClearMessageLines(game.console);
  PlayerKilled(game);
}

}  // namespace

void OpenJar(Game& game) {
  if (game.typed.text.ends_with("JAR") && game.room.Carries(game.lasting.objects.GlyphOf(object::kJar))) {
    LetBeesLoose(game);
    if (game.outcome.Pending()) return;  // stung to death
    WaitThenClearMessageLines(game.console);
    return;
  }
  SayAWhile(game.console, "IMPOSSIBLE");
}

}  // namespace morglub
