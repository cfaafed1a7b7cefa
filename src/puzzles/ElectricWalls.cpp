// The walls of the red maze are electric: in either of its two rooms every
// bump, into a wall, furniture or a creature, kills. Its open doorways do not.
#include "console/Waits.h"
#include "creatures/Deaths.h"
#include "puzzles/Rules.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

void ElectricWalls(Game& game) {
  Say(game.console, "THE WALL ARE ELECTRIC");
  game.speaker.Tone(250, 15);
  ClearMessageLines(game.console);
  game.creature.name = "ELECTRICITY";
  PlayerKilled(game);
}

}  // namespace

void ElectricMazeWalls(Game& game) {
  const RoomCode& room = game.currentRoom();
  if (room == place::kRedMazeWest || room == place::kRedMazeEast) ElectricWalls(game);
}

}  // namespace morglub
