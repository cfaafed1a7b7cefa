#include "player/Exits.h"

#include <algorithm>
#include <string>

#include "console/Waits.h"
#include "game/Game.h"
#include "game/Transfer.h"

namespace morglub {
namespace {

constexpr std::uint8_t kGateGlyph = 22;         // the locked gate of the court yard
constexpr std::uint8_t kBedroomDoorGlyph = 186;  // the locked door of the master bedroom
constexpr std::uint8_t kJarGlyph = 163;

void EraseMarkerAtPrevious(Game& game) {
  game.console.Locate(game.player.prevRow + 2, game.player.prevCol + 2, 0);
  game.console.PrintText(" ");
}

// The books kept at every room change, whichever way the room is left.
void KeepTheBooks(Game& game) {
  GameHeader& header = game.lasting.header;
  ObjectTable& objects = game.lasting.objects;
  if (header.jarTaken == 0 && game.room.Carries(kJarGlyph)) header.jarTaken = 1;

  // Each time the player leaves the grand hall the dead MONSTER may rise again.
  if (game.player.roomLeft == "G3") {
    header.swordState = static_cast<int>(5 * game.random.Next()) + 1;
    if (header.swordState >= 4 && objects[object::kMonster].name == "DEAD MONSTER") {
      objects[object::kMonster].name = "MONSTER";
      header.swordState = 1;
    }
  }
  // The SWORD goes back to the MONSTER unless it is carried or left in the court yard.
  ObjectRow& sword = objects[object::kSword];
  if (sword.location != "MAN" && sword.location != "G1") {
    sword.location = "G3";
    sword.row = objects[object::kMonster].row;
    sword.col = objects[object::kMonster].col;
    header.swordState = 0;
  }
}

}  // namespace

void EdgeDoorTest(Game& game) {
  const PlayerState& player = game.player;
  const RoomState& room = game.room;
  game.player.roomLeft = game.lasting.header.currentRoom;
  EraseMarkerAtPrevious(game);

  bool open = false;
  bool locked = false;
  if (player.col >= 6 && player.col <= 15) {
    const std::size_t door = static_cast<std::size_t>(player.col - 6);
    if (player.row == 0) open = room.topWall[door] == ' ';
    if (player.row == kGridRows + 1) {
      open = room.bottomWall[door] == ' ';
      locked = room.bottomWall[door] == kGateGlyph;
    }
  }
  if (player.row >= 4 && player.row <= 7) {
    const std::size_t door = static_cast<std::size_t>(player.row - 4);
    if (player.col == 0) open = room.leftWall[door] == ' ';
    if (player.col == kGridCols + 1) {
      open = room.rightWall[door] == ' ';
      locked = room.rightWall[door] == kBedroomDoorGlyph;
    }
  }
  if (locked) {
    game.console.Locate(20, 3);
    game.console.PrintText(std::string("IT IS ") + "LOCKED");
    ClearMessageLines(game.console);
  }
  if (open) LeaveRoom(game);
}

void LeaveRoom(Game& game, ExitWay way) {
  PlayerState& player = game.player;
  const RoomState& room = game.room;
  RoomCode& current = game.lasting.header.currentRoom;

  if (way == ExitWay::ByPosition) {
    const std::uint8_t feature = InsideRoom(player.row, player.col) ? room.featureGrid[player.row][player.col] : kFree;
    // Stairs and the pole put the player on the cell he stepped from.
    if (feature == 'U' || feature == 'D' || (feature == 'P' && current == "S9")) {
      player.row = player.prevRow;
      player.col = player.prevCol;
      current = room.exits[feature == 'U' ? exit_slot::kUp : exit_slot::kDown];
    }
    if (player.row == kGridRows + 1) {
      player.row = 1;
      current = room.exits[exit_slot::kBottom];
    } else if (player.row == 0) {
      player.row = kGridRows;
      current = room.exits[exit_slot::kTop];
    }
  }
  if (player.col == kGridCols + 1) {
    player.col = 1;
    current = room.exits[exit_slot::kRight];
  } else if (player.col == 0) {
    player.col = kGridCols;
    current = room.exits[exit_slot::kLeft];
  }
  // A diagonal step out of a corner of the dining room's open side would
  // otherwise stand the player on the wall row of the other half.
  player.row = std::clamp(player.row, 1, kGridRows);

  EraseMarkerAtPrevious(game);
  KeepTheBooks(game);
  game.lasting.header.entryRow = player.row;
  game.lasting.header.entryCol = player.col;
  throw Transfer{Transfer::Kind::EnterRoom};
}

}  // namespace morglub
