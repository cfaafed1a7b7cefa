#include "player/Movement.h"

#include "console/Waits.h"
#include "game/Game.h"
#include "player/Exits.h"
#include "player/Light.h"
#include "puzzles/Pole.h"

namespace morglub {
namespace {

void Say(Game& game, const char* message) {
  game.console.Locate(21, 3);
  game.console.PrintText(message);
}

void GoBack(Game& game) {
  game.player.row = game.player.prevRow;
  game.player.col = game.player.prevCol;
}

// The stairs down of the storage room and the farm office are dark: without
// the right light the player stays where he was.
void DarkStairs(Game& game, bool toneFirst, bool (*lightTest)(Game&)) {
  if (toneFirst) game.speaker.Tone(100, 2);
  if (lightTest(game)) LeaveRoom(game);
  game.speaker.Tone(100, 2);
  GoBack(game);
}

}  // namespace

void Bump(Game& game, const char* message) {
  game.speaker.Tone(100, 2);
  Say(game, message);
  ClearMessageLines(game.console);
  GoBack(game);
}

void StepPlayer(Game& game) {
  PlayerState& player = game.player;
  const RoomCode& room = game.lasting.header.currentRoom;

  // A wall cell may be a doorway; a diagonal step into a corner tries both walls.
  if (player.row == 0) EdgeDoorTest(game);
  if (player.row == kGridRows + 1) EdgeDoorTest(game);
  if (player.col == 0) EdgeDoorTest(game);
  if (player.col == kGridCols + 1) EdgeDoorTest(game);

  // The two halves of the dining room have no wall between them.
  if (room == "G7_2" && player.col > kGridCols) LeaveRoom(game, ExitWay::OpenSide);
  if (room == "G7_1" && player.col < 1) LeaveRoom(game, ExitWay::OpenSide);

  if (player.row < 1 || player.row > kGridRows) {
    Bump(game, "OUCH I STUBBED MY TOE");
    return;
  }
  if (player.col < 1 || player.col > kGridCols) {
    Bump(game, "I BUMPED MY KNEE");
    return;
  }

  const std::uint8_t feature = game.room.featureGrid[player.row][player.col];
  if (room == "G11" && feature == 'D') return DarkStairs(game, true, CandleTest);
  if (room == "G12" && feature == 'D') return DarkStairs(game, false, LampTest);
  if (feature == 'U') LeaveRoom(game);
  if (room == "S9" && feature == 'P') {
    PoleSlide(game);
    LeaveRoom(game);
  }
  if (feature == 'D') LeaveRoom(game);
  if (feature != kFree) {
    Bump(game, "OUCH !!! THAT SMARTS");
    return;
  }
  if (game.room.roomGrid[player.row][player.col] != kFree) TakeObject(game);
}

void TakeObject(Game& game) {
  PlayerState& player = game.player;
  auto& slots = game.room.inventory;
  int slot = 1;
  while (slot <= kInventorySlots && slots[slot - 1] != kFree) ++slot;
  if (slot > kInventorySlots) {
    game.speaker.Tone(100, 2);
    Say(game, "I can't carry any more");
    player.pickupRefused = true;
    ClearMessageLines(game.console);
    Say(game, "I must drop something");
    ClearMessageLines(game.console);
    return;
  }
  game.speaker.Tone(500, 2);
  Say(game, "OK");
  if (InsideRoom(player.row, player.col)) {
    slots[slot - 1] = game.room.roomGrid[player.row][player.col];
    game.room.roomGrid[player.row][player.col] = kFree;
  }
  WaitSeconds(game.clock(), 0.25);
  ClearMessageLines(game.console);
  ClaimObject(game, slot);
}

void ClaimObject(Game& game, int slot) {
  if (slot < 1 || slot > kInventorySlots) return;
  const std::uint8_t glyph = game.room.inventory[slot - 1];
  for (auto& object : game.lasting.objects) {
    if (object.glyph == glyph) {
      object.location = "MAN";
      object.row = 0;
      object.col = 0;
    }
  }
}

}  // namespace morglub
