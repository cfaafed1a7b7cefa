/*
 * Decides when the red maze's SPIDER is dead or dies of heartbreak, and kills the player who bumps
 * its electric walls.
 */
#include "creatures/Spider.h"

#include "console/Waits.h"
#include "creatures/Deaths.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

bool SpiderGone(const ObjectTable& objects) {
  for (const ObjectRow& thing : objects) {
    // Its death is read from the object table itself, not from a flag kept alongside.
    if (thing.IsDeadOne(kSpiderName)) return true;
  }
  return false;
}

bool SpiderHeartBreaks(const ObjectTable& objects, const RoomCode& room) {
  return !SpiderGone(objects) && objects[object::kLocket].location.Is(Location::Kind::Carried) &&
         room == place::kRedMazeWest;
}

void BrokenHeart(Game& game) {
  Say(game.console, "THE SPIDER IS DIEING");
  game.speaker.Tones({{500, 2}, {100, 3}, {500, 2}});
  WaitThenClearMessageLines(game.console);
  SayAWhile(game.console, "THE SPIDER DIED OF A BROKEN HEART");
  KillCreature(game);
}

void SpiderMazeWalls(Game& game) {
  Say(game.console, "THE WALL ARE ELECTRIC");
  game.speaker.Tone(250, 15);
  WaitThenClearMessageLines(game.console);
  // PlayerKilled reads the killer from this name, so the line shown is THE ELECTRICITY KILLED YOU.
  game.creature.name = "ELECTRICITY";
  PlayerKilled(game);
}

}  // namespace morglub
