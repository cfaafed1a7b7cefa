/*
 * Breaks the SPIDER's heart when the player carries the LOCKET into its room, and keeps the death
 * in the game's spiderGone flag.
 */
#include "creatures/SpiderHeart.h"

#include "console/Waits.h"
#include "creatures/Deaths.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

bool SpiderHeartBreaks(const Game& game) {
  return !game.spiderGone && game.lasting.objects[object::kLocket].location.Is(Location::Kind::Carried) &&
         game.lasting.header.currentRoom == place::kRedMazeWest;
}

void BrokenHeart(Game& game) {
  // Set first, so SpiderHeartBreaks answers false while the death plays out and after it.
  game.spiderGone = true;
  Say(game.console, "THE SPIDER IS DIEING");
  game.speaker.Tones({{500, 2}, {100, 3}, {500, 2}});
  ClearMessageLines(game.console);
  SayAWhile(game.console, "THE SPIDER DIED OF A BROKEN HEART");
  KillCreature(game);
}

}  // namespace morglub
