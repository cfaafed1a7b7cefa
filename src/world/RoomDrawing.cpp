/*
 * Draws a room's walls, furniture cells, side list and objects while filling the RoomState layers
 * alongside the picture. DrawWalls paints the frame and doorway stretches, copies the record's
 * door glyphs into the four door cell lists, then applies the record's wall changes in order.
 * DrawFeature, ListName and ShowObjectsAt each work on one grid cell after CheckGridCell accepts
 * it. ListName and ShowObjectsAt share room.panelLine, which advances with every name whether
 * printed or not, and room.hidingCount, which selects the HidingPlaces entry being filled.
 */
#include "world/RoomDrawing.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/RunTimeFailure.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"
#include "world/RoomTable.h"

namespace morglub {
namespace {

constexpr int kTopWallRow = 0;
// The frame lies outside the cells that DrawWalls fills: the wall rows are 0 and kGridRows + 1,
// and the wall columns are 0 and kGridCols + 1.
constexpr int kBottomWallRow = kGridRows + 1;
constexpr int kLeftWallCol = 0;
constexpr int kRightWallCol = kGridCols + 1;

// Only IsCreatureGlyph reads this table, with a linear search, so the order of its entries does
// not matter.
constexpr std::array<std::uint8_t, 12> kCreatureGlyphs = {1, 157, 127, 21, 232, 42, 153, 235, 118, 132, 155, 2};

// The key hole of the barn sits in the furniture at this cell.
constexpr int kKeyHoleRow = 5;
constexpr int kKeyHoleCol = 20;

// The door cell list entry of a wall cell, or nullptr outside the stretches.
std::uint8_t* DoorCell(RoomState& room, WallSide side, int index) {
  // The top and bottom walls are indexed by column, the left and right by row; the list slot is
  // the index minus the first cell of the stretch, so a top index of kFirstDoorCol lands in
  // topWall[0].
  const bool inColumns = index >= kFirstDoorCol && index <= kLastDoorCol;
  const bool inRows = index >= kFirstDoorRow && index <= kLastDoorRow;
  switch (side) {
    case WallSide::Top:
      return inColumns ? &room.topWall[index - kFirstDoorCol] : nullptr;
    case WallSide::Bottom:
      return inColumns ? &room.bottomWall[index - kFirstDoorCol] : nullptr;
    case WallSide::Left:
      return inRows ? &room.leftWall[index - kFirstDoorRow] : nullptr;
    case WallSide::Right:
      return inRows ? &room.rightWall[index - kFirstDoorRow] : nullptr;
  }
  // Reached only when side holds none of the four enumerators.
  return nullptr;
}

// Like DoorCell, index is a column on the top and bottom walls and a row on the side walls, so one
// WallChange range reads the same way for drawing and for storing.
void PutWallGlyph(Console& console, WallSide side, int index, std::uint8_t glyph) {
  switch (side) {
    case WallSide::Top:
      DrawCell(console, kTopWallRow, index, glyph);
      break;
    case WallSide::Bottom:
      DrawCell(console, kBottomWallRow, index, glyph);
      break;
    case WallSide::Left:
      DrawCell(console, index, kLeftWallCol, glyph);
      break;
    case WallSide::Right:
      DrawCell(console, index, kRightWallCol, glyph);
      break;
  }
}

// Every kind is drawn, but only Stored writes the door cell lists, and then only for indexes
// inside the doorway stretch. A DrawnOnly change alters the picture and leaves the lists as
// DrawWalls set them. DrawnBlinking draws in kBlinkingWhite and then restores the room colour.
void ApplyWallChange(Game& game, const WallChange& change) {
  Console& console = game.console;
  if (change.kind == WallChangeKind::DrawnBlinking) console.SetColor(kBlinkingWhite, 0);
  // The range is inclusive, and a from greater than to draws nothing.
  for (int index = change.cells.from; index <= change.cells.to; ++index) {
    PutWallGlyph(console, change.cells.side, index, change.glyph);
    if (change.kind != WallChangeKind::Stored) continue;
    if (std::uint8_t* doorCell = DoorCell(game.room, change.cells.side, index)) *doorCell = change.glyph;
  }
  if (change.kind == WallChangeKind::DrawnBlinking) console.SetColor(game.room.wallColor, 0);
}

HidingPlace& CurrentHidingPlace(RoomState& room) {
  // hidingCount counts from 1, so the current entry is hidingCount - 1, and at() throws
  // std::out_of_range when hidingCount is 0 or past the array.
  return room.hidingPlaces.at(static_cast<std::size_t>(room.hidingCount - 1));
}

// Moves to the next side-list line; false when the list has run down to the
// message lines, where names are no longer printed (they still count).
bool LocateSideListLine(Game& game) {
  // When panelLine is 0 this is kFirstSideListRow; nothing is located once the row passes
  // kLastSideListRow.
  const int row = room_page::kFirstSideListRow + game.room.panelLine;
  if (row > room_page::kLastSideListRow) return false;
  game.console.Locate(row, room_page::kSideListColumn);
  return true;
}

}  // namespace

void CheckGridCell(int row, int col) {
  // Row 0 and column 0 are accepted, so the corner entry (0, 0) passes this check.
  if (row < 0 || row > kGridRows || col < 0 || col > kGridCols) {
    throw RunTimeFailure("Subscript out of range: cell " + std::to_string(row) + "," + std::to_string(col));
  }
}

bool IsCreatureGlyph(std::uint8_t glyph) { return std::find(kCreatureGlyphs.begin(), kCreatureGlyphs.end(), glyph) != kCreatureGlyphs.end(); }

void DrawWalls(Game& game, const RoomRecord& record) {
  Console& console = game.console;
  RoomState& room = game.room;
  // The forced 7 is also stored in room.wallColor, so every later restore of the room colour uses
  // it too.
  if (game.display.colorDisplay == ColorDisplay::Monochrome) room.wallColor = 7;
  console.SetColor(room.wallColor, 0);
  // On each row the side walls get the wall glyph first; rows of the doorway stretch are then
  // overdrawn with the record's door glyph, which is also stored in the list slot.
  for (int row = 1; row <= kGridRows; ++row) {
    DrawCell(console, row, kRightWallCol, glyph::kWall);
    DrawCell(console, row, kLeftWallCol, glyph::kWall);
    if (row < kFirstDoorRow || row > kLastDoorRow) continue;
    room.leftWall[row - kFirstDoorRow] = record.leftDoorGlyph;
    room.rightWall[row - kFirstDoorRow] = record.rightDoorGlyph;
    DrawCell(console, row, kLeftWallCol, record.leftDoorGlyph);
    DrawCell(console, row, kRightWallCol, record.rightDoorGlyph);
  }
  // These loops include the corner columns, so the corners always get the wall glyph; doorway
  // columns are handled as on the sides.
  for (int col = kLeftWallCol; col <= kRightWallCol; ++col) {
    DrawCell(console, kTopWallRow, col, glyph::kWall);
    DrawCell(console, kBottomWallRow, col, glyph::kWall);
    if (col < kFirstDoorCol || col > kLastDoorCol) continue;
    room.topWall[col - kFirstDoorCol] = record.topDoorGlyph;
    room.bottomWall[col - kFirstDoorCol] = record.bottomDoorGlyph;
    DrawCell(console, kTopWallRow, col, record.topDoorGlyph);
    DrawCell(console, kBottomWallRow, col, record.bottomDoorGlyph);
  }
  // The changes run after the default doorways and in record order, so each one overrides what was
  // drawn or stored before it.
  for (const WallChange& change : record.wallChanges) ApplyWallChange(game, change);
}

void DrawFeature(Game& game, int row, int col) {
  Console& console = game.console;
  RoomState& room = game.room;
  CheckGridCell(row, col);
  LocateCell(console, row, col);
  // Only the barn's key hole cell is printed with the foreground and background swapped.
  if (game.currentRoom() == place::kBarn && row == kKeyHoleRow && col == kKeyHoleCol) {
    console.SetColor(0, room.wallColor);  // black on the room colour
  }
  console.PrintText(std::string(1, static_cast<char>(room.featureGrid[row][col])));
  // This reset also ends any blinking colour that the caller set before the cell.
  console.SetColor(room.wallColor, 0);
}

void ListName(Game& game, int row, int col) {
  Console& console = game.console;
  RoomState& room = game.room;
  CheckGridCell(row, col);
  // The side-list line counts even when it cannot be printed, because panelLine advances
  // regardless.
  const bool printed = LocateSideListLine(game);
  console.SetColor(room.wallColor, 0);
  if (printed) console.PrintText(room.nameGrid[row][col]);
  // In a maze room the blinking colour is restored so that the cells and objects drawn next keep
  // blinking.
  if (room.mazeBlink) console.SetColor(kBlinkingWhite, 0);
  ++room.panelLine;
  // The name is stored even when it was not printed; the caller decides when to move on to a fresh
  // entry.
  CurrentHidingPlace(room).name = room.nameGrid[row][col];
}

void ShowObjectsAt(Game& game, int row, int col, int objectNumber) {
  Console& console = game.console;
  RoomState& room = game.room;
  const ObjectTable& objects = game.lasting.objects;
  CheckGridCell(row, col);
  // The SWORD lies under the living MONSTER until the MONSTER is dead.
  const bool swordUnderMonster =
      objects[object::kSword].location.IsIn(place::kGrandHall) && objects[object::kMonster].ShownName() == kMonsterName;
  // Object numbers run from 1 to kObjectCount inclusive.
  for (int number = 1; number <= kObjectCount; ++number) {
    const ObjectRow& thing = objects[number];
    if (number == object::kSword && swordUnderMonster) continue;
    if (thing.IsDead()) continue;
    const auto glyph = static_cast<std::uint8_t>(thing.glyph);
    // Matched by glyph, so two things with one glyph are both listed.
    if (room.featureGrid[row][col] != kFree || room.roomGrid[row][col] != glyph) continue;
    // Each object shown here takes a side-list line and is then drawn on the cell in its own glyph
    // and the current colour.
    const bool printed = LocateSideListLine(game);
    console.SetColor(room.wallColor, 0);
    if (printed) console.PrintText(thing.ShownName());
    if (room.mazeBlink) console.SetColor(kBlinkingWhite, 0);
    ++room.panelLine;
    DrawCell(console, row, col, glyph);
  }
  // Entries are matched by name text, so every entry whose name equals this cell's label receives
  // the shown name of objectNumber as its content.
  for (int entry = 1; entry <= room.hidingCount; ++entry) {
    HidingPlace& place = room.hidingPlaces.at(static_cast<std::size_t>(entry - 1));
    if (place.name == room.nameGrid[row][col]) place.content = objects[objectNumber].ShownName();
  }
}

}  // namespace morglub
