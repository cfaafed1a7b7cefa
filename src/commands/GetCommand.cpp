// GET: takes a named object from a piece of furniture next to the player.
// Objects on the open floor are picked up by walking onto them instead.
#include <cstdint>

#include "commands/ObjectNaming.h"
#include "commands/Verbs.h"
#include "console/Waits.h"
#include "player/Movement.h"
#include "state/Game.h"
#include "world/Replies.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

enum class GetOutcome {
  NotInRoom,    // nothing of that glyph in the room
  TakeRan,      // taken, or refused for a full load
  OnOpenFloor,  // next to the player, but on the floor: walk onto it
  OutOfReach,   // in the room, not next to the player
};

// The four cells next to the player, in the order they are tried; diagonal
// cells are not next to him.
constexpr MapCell kNeighbours[] = {{0, +1}, {0, -1}, {-1, 0}, {+1, 0}};

bool AnywhereInRoom(const RoomState& room, std::uint8_t glyph) {
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridCols; ++col) {
      if (room.roomGrid[row][col] == glyph) return true;
    }
  }
  return false;
}

// Once something is taken, no hiding place holds it any more. After the
// first kill only the body's place is emptied, whatever was taken.
void EmptyHidingPlaces(Game& game) {
  auto& places = game.room.hidingPlaces;
  if (game.creature.fightWon) {
    places[kBodyHidingPlace].content = "NOTHING";
    return;
  }
  for (const std::uint8_t slot : game.room.inventory) {
    if (slot == kFree) continue;
    for (const ObjectRow& object : game.lasting.objects) {
      if (static_cast<std::uint8_t>(object.glyph) != slot) continue;
      for (HidingPlace& place : places) {
        if (place.content == object.ShownName()) place.content = "NOTHING";
      }
    }
  }
}

// The object lies on `cell`, next to the player.
GetOutcome TakeFrom(Game& game, MapCell cell) {
  if (game.room.featureGrid[cell.row][cell.col] == kFree) return GetOutcome::OnOpenFloor;
  TakeObject(game, cell);
  return GetOutcome::TakeRan;
}

GetOutcome TryToGet(Game& game, int number) {
  const std::uint8_t glyph = game.lasting.objects.GlyphOf(number);
  const RoomState& room = game.room;
  GetOutcome outcome = GetOutcome::NotInRoom;
  for (const MapCell step : kNeighbours) {
    const MapCell cell = MapCell{game.player.row, game.player.col} + step;
    if (!InsideRoom(cell)) continue;
    if (room.roomGrid[cell.row][cell.col] != glyph) {
      outcome = GetOutcome::OutOfReach;
      continue;
    }
    outcome = TakeFrom(game, cell);
    break;
  }

  switch (outcome) {
    case GetOutcome::OutOfReach:
      if (!AnywhereInRoom(room, glyph)) return GetOutcome::NotInRoom;
      SayAWhile(game.console, "YOU CAN'T REACH IT");
      break;
    case GetOutcome::OnOpenFloor:
      game.speaker.Tone(700, 3);
      game.speaker.Tone(200, 3);
      Say(game.console, "GET IT YOUR SELF");
      break;
    case GetOutcome::TakeRan:
      EmptyHidingPlaces(game);
      break;
    case GetOutcome::NotInRoom:
      break;
  }
  return outcome;
}

}  // namespace

void GetCommand(Game& game) {
  // The first named object that is in the room decides; two things may
  // share a name's ending.
  GetOutcome outcome = GetOutcome::NotInRoom;
  for (int number = 1; number <= kObjectCount && outcome == GetOutcome::NotInRoom; ++number) {
    if (LineNames(game.typed.text, game.lasting.objects[number])) outcome = TryToGet(game, number);
  }
  switch (outcome) {
    case GetOutcome::NotInRoom:
      NotUnderstood(game);
      WaitThenClearMessageLines(game.console);
      break;
    case GetOutcome::TakeRan:
    case GetOutcome::OnOpenFloor:
      WaitThenClearMessageLines(game.console);
      break;
    case GetOutcome::OutOfReach:
      break;
  }
}

}  // namespace morglub
