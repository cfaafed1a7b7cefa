/*
 * Turns the loaded room and the player's state into the sentences the narrator speaks. The four
 * walls' doorway cells are laid out on the frame around the grid (row 0 and kGridRows + 1, column
 * 0 and kGridCols + 1), so distances to them use the same measure as distances to grid cells.
 * WaysOut reads those cells and the feature grid. RoomSentence adds the room name and the side
 * list to them. WhereSentence adds the nearest labelled thing, the nearest open doorway and what
 * the player carries. Lists keep a fixed order: north, south, east, west, then stairs up, stairs
 * down and the pole.
 */
#include "narration/RoomWords.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "narration/PlainWords.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"

namespace morglub {
namespace {

// The order of kSides below (north, south, east, west) sets the order of the ways out and decides
// which doorway wins a tie in NearestDoorway.
enum class Wall { Top, Bottom, Right, Left };

constexpr std::array<std::pair<Wall, const char*>, 4> kSides = {{
    {Wall::Top, "NORTH"}, {Wall::Bottom, "SOUTH"}, {Wall::Right, "EAST"}, {Wall::Left, "WEST"}}};

// The wall cells of a side's doorway stretch, each with its grid place.
struct DoorCell {
  std::uint8_t glyph;
  int row;
  int col;
};

// Top and bottom cells run along the columns from kFirstDoorCol, and left and right cells along
// the rows from kFirstDoorRow; the number of cells is whatever the wall vector holds.
std::vector<DoorCell> DoorCells(const RoomState& room, Wall side) {
  std::vector<DoorCell> cells;
  switch (side) {
    case Wall::Top:
      for (int i = 0; i < static_cast<int>(room.topWall.size()); ++i) cells.push_back({room.topWall[i], 0, kFirstDoorCol + i});
      break;
    case Wall::Bottom:
      for (int i = 0; i < static_cast<int>(room.bottomWall.size()); ++i) {
        cells.push_back({room.bottomWall[i], kGridRows + 1, kFirstDoorCol + i});
      }
      break;
    case Wall::Right:
      for (int i = 0; i < static_cast<int>(room.rightWall.size()); ++i) {
        cells.push_back({room.rightWall[i], kFirstDoorRow + i, kGridCols + 1});
      }
      break;
    case Wall::Left:
      for (int i = 0; i < static_cast<int>(room.leftWall.size()); ++i) cells.push_back({room.leftWall[i], kFirstDoorRow + i, 0});
      break;
  }
  return cells;
}

// The dining room's halves open into each other along a whole side.
bool OpenSide(const Game& game, Wall side) {
  // WaysOut accepts either a free door cell or this test, so these two sides count as a way out
  // even with no free door cell.
  const RoomCode& code = game.lasting.header.currentRoom;
  return (code == place::kDiningRoomWest && side == Wall::Right) ||
         (code == place::kDiningRoomEast && side == Wall::Left);
}

bool AnyDoor(const std::vector<DoorCell>& cells, std::uint8_t glyph) {
  return std::any_of(cells.begin(), cells.end(), [&](const DoorCell& cell) { return cell.glyph == glyph; });
}

// Steps are counted as a king moves, a diagonal step counting as one: from (3,4) to (5,9) is
// max(2,5) = 5.
int Steps(int fromRow, int fromCol, int toRow, int toCol) {
  return std::max(std::abs(fromRow - toRow), std::abs(fromCol - toCol));
}

std::string StepsFrom(int steps, const std::string& what) {
  // Zero and one both read as next to; a door cell on the frame is always at least one step from
  // any grid cell.
  if (steps <= 1) return "NEXT TO THE " + what;
  return NumberWord(steps) + " STEPS FROM THE " + what;
}

// The nearest labelled thing of the room, not the player's own cell.
std::optional<std::string> NearestThing(const Game& game) {
  const PlayerState& player = game.player;
  std::optional<std::string> nearest;
  int best = 0;
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridCols; ++col) {
      const std::string& name = game.room.nameGrid[row][col];
      // A name of a single blank marks an unlabelled cell; the player's own cell is skipped, so
      // the answer is never what he stands on.
      if (name == " " || (row == player.row && col == player.col)) continue;
      const int steps = Steps(player.row, player.col, row, col);
      // Strict less-than keeps the first of equal distances, in a row-by-row scan from the top
      // left.
      if (!nearest || steps < best) {
        nearest = StepsFrom(steps, name);
        best = steps;
      }
    }
  }
  return nearest;
}

std::optional<std::string> NearestDoorway(const Game& game) {
  const PlayerState& player = game.player;
  std::optional<std::string> nearest;
  int best = 0;
  for (const auto& [side, name] : kSides) {
    for (const DoorCell& cell : DoorCells(game.room, side)) {
      // Only a door cell holding kFree counts as an open doorway; locked doors are not offered as
      // a place to head for.
      if (cell.glyph != kFree) continue;
      const int steps = Steps(player.row, player.col, cell.row, cell.col);
      if (!nearest || steps < best) {
        nearest = StepsFrom(steps, std::string(name) + " DOORWAY");
        best = steps;
      }
    }
  }
  return nearest;
}

std::string Carried(const Game& game) {
  std::vector<std::string> names;
  // Each filled slot is named by the first object row with the same glyph; a slot whose glyph no
  // row has is left out of the list.
  for (const std::uint8_t slot : game.room.inventory) {
    if (slot == kFree) continue;
    for (const ObjectRow& thing : game.lasting.objects) {
      if (static_cast<std::uint8_t>(thing.glyph) == slot) {
        names.push_back(thing.ShownName());
        break;
      }
    }
  }
  return names.empty() ? "YOU CARRY NOTHING." : "YOU CARRY " + JoinList(names) + ".";
}

}  // namespace

std::vector<std::string> WaysOut(const Game& game) {
  std::vector<std::string> ways;
  for (const auto& [side, name] : kSides) {
    const std::vector<DoorCell> cells = DoorCells(game.room, side);
    // An open doorway wins over a locked one on the same wall, so each wall yields at most one
    // entry.
    if (AnyDoor(cells, kFree) || OpenSide(game, side)) {
      ways.push_back(name);
    } else if (AnyDoor(cells, glyph::kLockedDoor) || AnyDoor(cells, glyph::kLockedGate)) {
      ways.push_back(std::string("LOCKED DOOR ") + name);
    }
  }
  bool up = false;
  bool down = false;
  bool pole = false;
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridCols; ++col) {
      const std::uint8_t feature = game.room.featureGrid[row][col];
      up = up || feature == glyph::kStairsUp;
      down = down || feature == glyph::kStairsDown;
      // The pole is a way down only in the sewing room; the same glyph anywhere else is ignored.
      pole = pole || (feature == glyph::kPole && game.lasting.header.currentRoom == place::kSewingRoom);
    }
  }
  if (up) ways.push_back("STAIRS UP");
  if (down) ways.push_back("STAIRS DOWN");
  if (pole) ways.push_back("POLE DOWN");
  return ways;
}

std::string RoomSentence(const Game& game, const std::vector<std::string>& sideList) {
  std::string sentence = PlainWords(game.room.roomName) + ".";
  if (!sideList.empty()) sentence += " " + JoinList(sideList) + ".";
  const std::vector<std::string> ways = WaysOut(game);
  sentence += ways.empty() ? " NO WAY OUT." : " WAYS OUT: " + JoinList(ways) + ".";
  return sentence;
}

std::string WhereSentence(const Game& game) {
  std::vector<std::string> places;
  // The thing comes first, then the doorway; either one is left out when the room has none.
  if (auto thing = NearestThing(game)) places.push_back(*thing);
  if (auto doorway = NearestDoorway(game)) places.push_back(*doorway);
  std::string sentence = PlainWords(game.room.roomName) + ".";
  if (!places.empty()) sentence += " " + JoinList(places) + ".";
  return sentence + " " + Carried(game);
}

}  // namespace morglub
