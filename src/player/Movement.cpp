/*
 * Judges one proposed step in a fixed order. First the wall doorways are tested, then the place
 * rules' verdicts, then the grid bounds, then the furniture and stairs, and last any object lying
 * on the cell. Bump sends the player back before the bump rules run. TakeObject fills the first
 * free carrying slot and hands that slot to ClaimObject, which marks the object table.
 */
#include "player/Movement.h"

#include "console/Waits.h"
#include "player/Exits.h"
#include "puzzles/PlaceRules.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

void GoBack(Game& game) {
  game.player.row = game.player.prevRow;
  game.player.col = game.player.prevCol;
}

}  // namespace

void Bump(Game& game, const char* message) {
  // GoBack comes before RunBumpRules, so the bump rules see the player already back on his
  // previous cell.
  game.speaker.Tone(100, 2);
  SayAWhile(game.console, message);
  GoBack(game);
  RunBumpRules(game);  // the red maze's walls do not forgive a bump
}

void StepPlayer(Game& game) {
  PlayerState& player = game.player;

  // A wall cell may be a doorway; a diagonal step into a corner tries both
  // walls, the row's first.
  if (player.row == 0 || player.row == kGridRows + 1) {
    EdgeDoorTest(game);
    // Once a doorway has requested a room change the step is over. A corner cell tries the row's
    // wall before the column's wall.
    if (game.outcome.Pending()) return;
  }
  if (player.col == 0 || player.col == kGridCols + 1) {
    EdgeDoorTest(game);
    if (game.outcome.Pending()) return;
  }

  // The place rules run before the bounds checks, so a rule such as the dining room's open side
  // can claim a cell outside the grid before it is bumped.
  switch (RunStepRules(game)) {
    case StepVerdict::NotMine:
      break;
    case StepVerdict::GoBack:
      return GoBack(game);
    case StepVerdict::LeaveByPosition:
      return LeaveRoom(game);
    case StepVerdict::LeaveByOpenSide:
      return LeaveRoom(game, ExitWay::OpenSide);
  }

  // Rows are checked before columns, so a diagonal step out of the grid gets the toe message.
  if (player.row < 1 || player.row > kGridRows) {
    Bump(game, "OUCH I STUBBED MY TOE");
    return;
  }
  if (player.col < 1 || player.col > kGridCols) {
    Bump(game, "I BUMPED MY KNEE");
    return;
  }

  const std::uint8_t feature = game.room.featureGrid[player.row][player.col];
  // Stairs are left through LeaveRoom, which puts the player back on his previous cell. Any other
  // furniture bumps.
  if (feature == glyph::kStairsUp || feature == glyph::kStairsDown) return LeaveRoom(game);
  if (feature != kFree) {
    Bump(game, "OUCH !!! THAT SMARTS");
    return;
  }
  // Objects lie in roomGrid, separate from the furniture in featureGrid.
  if (game.room.roomGrid[player.row][player.col] != kFree) TakeObject(game, {player.row, player.col});
}

void TakeObject(Game& game, MapCell cell) {
  PlayerState& player = game.player;
  auto& slots = game.room.inventory;
  // Slots are numbered from 1. With slots 1 and 2 full, slot becomes 3 and array index 2 is used.
  int slot = 1;
  while (slot <= kInventorySlots && slots[slot - 1] != kFree) ++slot;
  // When all slots are full the loop ends at kInventorySlots + 1.
  if (slot > kInventorySlots) {
    game.speaker.Tone(100, 2);
    Say(game.console, "I can't carry any more");
    player.pickupRefused = true;
    WaitThenClearMessageLines(game.console);
    SayAWhile(game.console, "I must drop something");
    return;
  }
  game.speaker.Tone(500, 2);
  Say(game.console, "OK");
  if (InsideRoom(cell)) {
    slots[slot - 1] = game.room.roomGrid[cell.row][cell.col];
    game.room.roomGrid[cell.row][cell.col] = kFree;
  }
  WaitSeconds(game.clock(), 0.25);
  WaitThenClearMessageLines(game.console);
  ClaimObject(game, slot);
}

void ClaimObject(Game& game, int slot) {
  // Slot numbers outside 1..kInventorySlots are ignored.
  if (slot < 1 || slot > kInventorySlots) return;
  const std::uint8_t glyph = game.room.inventory[slot - 1];
  // Every object row with this glyph is marked carried, not only the first. Its row and column are
  // zeroed because a carried object has no cell.
  for (auto& object : game.lasting.objects) {
    if (object.glyph == glyph) {
      object.location = Location::Carried();
      object.row = 0;
      object.col = 0;
    }
  }
}

}  // namespace morglub
