/*
 * Handles the two ways out of a room. EdgeDoorTest looks at the wall cell the player stepped onto
 * and calls LeaveRoom only when that doorway cell is open. LeaveRoom picks the exit from the
 * room's exits table, moves the player to the matching cell on the far side, and erases the old
 * marker. It then runs the leaving rules against the room being entered, records the entry cell in
 * the lasting header, and asks for the room change.
 */
#include "player/Exits.h"

#include <algorithm>
#include <cstddef>

#include "console/Waits.h"
#include "puzzles/PlaceRules.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {

void EdgeDoorTest(Game& game) {
  const PlayerState& player = game.player;
  const RoomState& room = game.room;
  // The room being left is recorded here, before any exit overwrites currentRoom().
  game.player.roomLeft = game.currentRoom();
  DrawCell(game.console, player.prevRow, player.prevCol, ' ');

  bool open = false;
  bool locked = false;
  if (player.col >= kFirstDoorCol && player.col <= kLastDoorCol) {
    // The wall arrays are indexed from the first doorway cell, so col == kFirstDoorCol gives door
    // 0.
    const std::size_t door = static_cast<std::size_t>(player.col - kFirstDoorCol);
    // On the top and left walls only an open cell counts, so no lock message is shown there. On
    // the bottom and right walls a gate or door glyph means locked.
    if (player.row == 0) open = room.topWall[door] == ' ';
    if (player.row == kGridRows + 1) {
      open = room.bottomWall[door] == ' ';
      locked = room.bottomWall[door] == glyph::kLockedGate;
    }
  }
  if (player.row >= kFirstDoorRow && player.row <= kLastDoorRow) {
    const std::size_t door = static_cast<std::size_t>(player.row - kFirstDoorRow);
    if (player.col == 0) open = room.leftWall[door] == ' ';
    if (player.col == kGridCols + 1) {
      open = room.rightWall[door] == ' ';
      locked = room.rightWall[door] == glyph::kLockedDoor;
    }
  }
  // A locked door only gets a message here, with open left false. The caller's later bounds check
  // then bumps the player.
  if (locked) {
    Notice(game.console, "IT IS LOCKED");
    WaitThenClearMessageLines(game.console);
  }
  if (open) LeaveRoom(game);
}

void LeaveRoom(Game& game, ExitWay way) {
  PlayerState& player = game.player;
  const RoomState& room = game.room;
  RoomCode& current = game.currentRoom();

  if (way == ExitWay::ByPosition) {
    // A cell outside the grid reads as kFree, so a wall cell never counts as stairs or the pole.
    const std::uint8_t feature = InsideRoom(player.row, player.col) ? room.featureGrid[player.row][player.col] : kFree;
    // Stairs and the pole put the player on the cell he stepped from.
    const bool pole = feature == glyph::kPole && current == place::kSewingRoom;
    if (feature == glyph::kStairsUp || feature == glyph::kStairsDown || pole) {
      player.row = player.prevRow;
      player.col = player.prevCol;
      // Both the down stairs and the pole lead through the kDown exit.
      current = room.exits[feature == glyph::kStairsUp ? exit_slot::kUp : exit_slot::kDown];
    }
    // Leaving by the bottom wall puts the player on row 1 of the next room, and leaving by the top
    // wall puts him on the last row.
    if (player.row == kGridRows + 1) {
      player.row = 1;
      current = room.exits[exit_slot::kBottom];
    } else if (player.row == 0) {
      player.row = kGridRows;
      current = room.exits[exit_slot::kTop];
    }
  }
  // The columns are checked even for OpenSide, and after the rows. On a diagonal step out of a
  // corner, the column's exit therefore replaces the row's exit.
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

  DrawCell(game.console, player.prevRow, player.prevCol, ' ');
  // The rules run after currentRoom() already names the room being entered, and before the entry
  // cell is stored.
  RunLeavingRules(game);
  game.lasting.header.entryRow = player.row;
  game.lasting.header.entryCol = player.col;
  game.outcome.RequestRoomChange();
}

}  // namespace morglub
