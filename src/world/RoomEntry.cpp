#include "world/RoomEntry.h"

#include <string>

#include "console/RunTimeFailure.h"
#include "state/Game.h"
#include "world/RoomDrawing.h"
#include "world/RoomPage.h"
#include "world/RoomTable.h"

namespace morglub {
namespace {

// The face of the morglub maze blinks, except on a display that is neither
// colour nor monochrome.
constexpr int kFaceRow = 5;
constexpr int kFaceCol = 9;

void ResetVisitValues(Game& game) {
  game.typed = TypedLine{};
  game.creature.row = 0;
  game.creature.announceFlag = 0;
  game.creature.creatureDamage = 0;
  game.creature.playerDamage = 0;
}

void ClearGrids(RoomState& room) {
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridCols; ++col) room.ClearCell({row, col});
  }
}

bool IsMaze(const RoomCode& code) { return code == place::kRedMazeWest || code == place::kRedMazeEast; }

// The colour of the next cell of the record. The closing cell sets it too, so
// the maze rooms go on blinking for the objects drawn after the cells.
void SetCellColor(Game& game, const RoomCell& cell) {
  RoomState& room = game.room;
  const RoomCode& code = game.currentRoom();
  const ColorDisplay display = game.display.colorDisplay;
  if (IsMaze(code)) {
    game.console.SetColor(kBlinkingWhite, 0);
    room.mazeBlink = true;
    return;
  }
  room.mazeBlink = false;
  const bool blinkingFace = code == place::kMorglubMaze && cell.row == kFaceRow && cell.col == kFaceCol &&
                            display != ColorDisplay::Undetected;
  game.console.SetColor(blinkingFace ? kBlinkingWhite : room.wallColor, 0);
}

// Draws the furniture of the record and lists its labelled cells.
void DrawCells(Game& game, const RoomRecord& record) {
  RoomState& room = game.room;
  for (const RoomCell& cell : record.cells) {
    const int row = cell.row;
    const int col = cell.col;
    // The closing cell leaves its label behind in the corner entry, outside
    // the room, as the stored list always did.
    room.nameGrid[row][col] = cell.label;
    SetCellColor(game, cell);
    if (row == 0 && col == 0) return;
    room.featureGrid[row][col] = cell.glyph;
    if (room.featureGrid[row][col] != kFree) DrawFeature(game, row, col);
    if (room.nameGrid[row][col] != " ") ListName(game, row, col);
    // A listed thing takes its entry; the next name gets a fresh one.
    const bool occupied = room.roomGrid[row][col] != kFree || room.featureGrid[row][col] != kFree;
    if (occupied && room.hidingPlaces.at(static_cast<std::size_t>(room.hidingCount - 1)).name != " ") {
      ++room.hidingCount;
      room.hidingPlaces.at(static_cast<std::size_t>(room.hidingCount - 1)) = HidingPlace{};
    }
  }
}

// A body is drawn where the creature fell and blocks the cell; it is listed
// after the furniture. A second body would share the same hiding entry.
void PlaceBody(Game& game, const ObjectRow& body) {
  RoomState& room = game.room;
  room.deadDescription = body.description;
  const int row = body.row;
  const int col = body.col;
  CheckGridCell(row, col);
  room.PutBlocking({row, col}, static_cast<std::uint8_t>(body.glyph), body.ShownName());
  DrawFeature(game, row, col);
  ListName(game, row, col);
}

// With the MONSTER dead, the SWORD lies on its body as the body's content.
// Returns whether the SWORD was so recorded.
bool SwordOnDeadMonster(Game& game, int number) {
  const ObjectTable& objects = game.lasting.objects;
  if (game.currentRoom() != place::kGrandHall || number != object::kSword) return false;
  const ObjectRow& monster = objects[object::kMonster];
  if (!monster.IsDeadOne(kMonsterName)) return false;
  const CreatureState& creature = game.creature;
  if (objects[number].row != creature.row || objects[number].col != creature.col) return false;
  RoomState& room = game.room;
  CheckGridCell(creature.row, creature.col);
  if (room.roomGrid[creature.row][creature.col] != kFree) {
    room.hidingPlaces[0] = HidingPlace{monster.ShownName(), objects[object::kSword].ShownName()};
    room.roomGrid[creature.row][creature.col] = objects.GlyphOf(object::kSword);
  }
  return true;
}

void PlaceThing(Game& game, int number) {
  const ObjectRow& thing = game.lasting.objects[number];
  RoomState& room = game.room;
  const int row = thing.row;
  const int col = thing.col;
  CheckGridCell(row, col);
  const auto glyph = static_cast<std::uint8_t>(thing.glyph);
  room.roomGrid[row][col] = glyph;
  if (glyph == kFree) return;
  if (IsCreatureGlyph(glyph)) {
    game.creature.row = row;
    game.creature.col = col;
  }
  ShowObjectsAt(game, row, col, number);
}

void PlaceObjects(Game& game) {
  const RoomCode& code = game.currentRoom();
  RoomState& room = game.room;
  std::size_t nextSlot = 0;
  for (int number = 1; number <= kObjectCount; ++number) {
    const ObjectRow& thing = game.lasting.objects[number];
    if (thing.homeRoom == code && thing.IsDead()) PlaceBody(game, thing);
    if (!SwordOnDeadMonster(game, number) && thing.location.IsIn(code)) PlaceThing(game, number);
    // Nobody carries more than six things; a seventh would have no slot.
    if (thing.location.Is(Location::Kind::Carried) && nextSlot < room.inventory.size()) {
      room.inventory[nextSlot++] = static_cast<std::uint8_t>(thing.glyph);
    }
  }
}

}  // namespace

void EnterRoom(Game& game) {
  Console& console = game.console;
  RoomState& room = game.room;
  const RoomCode code = game.currentRoom();

  Say(console, "reading room information");
  // The way out through the gate is the ending, not a room.
  if (code == place::kWalkedOut) return game.outcome.RequestEnding(Ending::WalkedOut);
  game.narration->RoomDrawing();

  ResetVisitValues(game);
  ClearGrids(room);
  if (game.display.colorDisplay == ColorDisplay::Color) console.SetWidth(40);
  room.hidingPlaces.fill(HidingPlace{});
  console.ClearScreen();

  const RoomRecord* record = FindRoom(code);
  if (record == nullptr) throw RunTimeFailure("No room " + code);
  room.wallColor = record->wallColor;
  DrawWalls(game, *record);
  room.roomName = record->name;
  room.exits = record->exits;

  room.inventory.fill(kFree);
  room.panelLine = 0;
  room.hidingCount = 1;
  console.Locate(room_page::kRoomNameRow, room_page::kSideListColumn);
  console.PrintText(room.roomName);

  DrawCells(game, *record);
  PlaceObjects(game);
  game.narration->RoomEntered();
}

}  // namespace morglub
