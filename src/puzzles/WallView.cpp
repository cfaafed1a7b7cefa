// LOOK WALLS: what the walls of each room tell. Most name the room; a few
// give a hint about the puzzle nearby; the court yard shows the score.
#include <optional>
#include <string_view>

#include "console/Waits.h"
#include "puzzles/PuzzleVerbs.h"
#include "scoring/Score.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// A wall text stands one second; some rooms follow it with a second line, or
// with a blank second ("" below), before the usual last second. (The linen
// room's hint once had a short pause of its own, an empty count far too brief
// to see; the second that follows is all that shows.)
struct WallText {
  std::string_view room;
  std::string_view text;
  std::optional<std::string_view> thenAfterASecond;
};

constexpr std::string_view kBlankSecond = "";

// clang-format off
constexpr WallText kWallTexts[] = {
    // room                what the walls say              a second later
    {"WT",                 "EDROIDS HATE BEES",            std::nullopt},
    {"ET",                 "FEED MORGLUBS CORN",           std::nullopt},
    {"G9",                 "TOWELS PROTECT FROM SMOKE",    std::nullopt},
    {place::kBarn,         "entrance to the underworld",   kBlankSecond},
    {place::kRedMazeWest,  "the wall appear electric",     "they can kill you"},
    {place::kRedMazeEast,  "the wall appear electric",     "they can kill you"},
};
// clang-format on

const WallText* FindWallText(const RoomCode& room) {
  for (const WallText& wall : kWallTexts) {
    if (wall.room == room) return &wall;
  }
  return nullptr;
}

void Tell(Game& game, const WallText& wall) {
  Say(game.console, wall.text);
  if (!wall.thenAfterASecond) return;
  WaitThenClearMessageLines(game.console);
  if (!wall.thenAfterASecond->empty()) Say(game.console, *wall.thenAfterASecond);
}

}  // namespace

void WallView(Game& game) {
  const RoomCode& room = game.currentRoom();
  if (room == place::kCourtYard) {
    ShowCurrentScore(game);
  } else if (const WallText* wall = FindWallText(room)) {
    Tell(game, *wall);
  } else {
    Say(game.console, "YOU SEE THE " + game.room.roomName);
  }
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
