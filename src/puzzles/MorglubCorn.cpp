// The MORGLUB of the barn loves corn, and the CORN of this house is poisoned.
#include <algorithm>
#include <string_view>

#include "creatures/Deaths.h"
#include "puzzles/PuzzleVerbs.h"
#include "state/Game.h"
#include "world/RoomPage.h"
#include "world/Replies.h"

namespace morglub {
namespace {

// How the MORGLUB goes, a second a line, once the corn is eaten.
constexpr std::string_view kFallingAsleep[] = {
    "MORGLUB IS GETTING SLEEPY",
    "MORGLUB IS ASLEEP",
    "MORGLUB ATE POISONED CORN",
    "THE MORGLUB IS DEAD",
};

void MunchingSounds(Speaker& speaker) {
  speaker.Tones({{100, 1}, {500, 2}, {1000, 1}, {100, 2}, {180, 1}, {150, 2}});
}

}  // namespace

void FeedMorglub(Game& game) {
  if (game.currentRoom() != place::kBarn) return NotUnderstood(game);
  ObjectTable& objects = game.lasting.objects;
  const std::uint8_t corn = objects.GlyphOf(object::kCorn);
  auto& slots = game.room.inventory;
  const auto slot = std::find(slots.begin(), slots.end(), corn);
  if (slot == slots.end()) return SayAWhile(game.console, "FEED HIM WHAT?");

  // The corn is shown on the screen only, on the cell right of the MORGLUB
  // whatever stands there; the grid layers do not change.
  const int row = game.creature.row;
  const int col = game.creature.col + 1;
  DrawCell(game.console, row, col, corn);
  *slot = kFree;
  objects[object::kCorn].location = Location::UsedUp();
  MunchingSounds(game.speaker);
  SayAWhile(game.console, "MORGLUBS LOVE CORN");
  DrawCell(game.console, row, col, ' ');  // eaten
  for (const std::string_view line : kFallingAsleep) SayAWhile(game.console, line);
  KillCreature(game);
}

}  // namespace morglub
