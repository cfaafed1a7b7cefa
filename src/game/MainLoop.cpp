#include "game/MainLoop.h"

#include <algorithm>

#include "commands/TypedCommand.h"
#include "creatures/CreatureMoves.h"
#include "player/Movement.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

struct Step {
  std::uint8_t scanCode;
  int rows;
  int cols;
};

// The eight movement keys.
constexpr Step kSteps[] = {
    {scan::kUp, -1, 0},    {scan::kDown, +1, 0},  {scan::kLeft, 0, -1}, {scan::kRight, 0, +1},
    {scan::kHome, -1, -1}, {scan::kPgUp, -1, +1}, {scan::kEnd, +1, -1}, {scan::kPgDn, +1, +1},
};

// Draws the marker on the player's cell and blanks the cell he left; after a
// refused pick-up the object shows again and the player is back where he was.
void Redraw(Game& game) {
  PlayerState& player = game.player;
  Console& console = game.console;
  console.SetColor(7, 0);
  if (!player.pickupRefused) {
    DrawCell(console, player.prevRow, player.prevCol, ' ');
  } else {
    DrawCell(console, player.row, player.col, game.room.roomGrid[player.row][player.col]);
    DrawCell(console, player.prevRow, player.prevCol, glyph::kPlayerMarker);
    std::swap(player.row, player.prevRow);
    std::swap(player.col, player.prevCol);
  }
  player.pickupRefused = false;
  DrawCell(console, player.row, player.col, glyph::kPlayerMarker);
}

// The room's creatures take their turns here, once a beat.
void CreatureTurns(Game& game) { GiveCreatureTurns(game); }

void HandleKey(Game& game, KeyPress key) {
  PlayerState& player = game.player;
  if (key.extended) game.speaker.Tone(100, 0.05);  // a click for every extended key
  player.prevRow = player.row;
  player.prevCol = player.col;
  if (!key.extended) {
    ReadCommandKey(game, key.code);
    return;
  }
  for (const Step& step : kSteps) {
    if (key.code == step.scanCode) {
      player.row += step.rows;
      player.col += step.cols;
      StepPlayer(game);
      return;
    }
  }
}

}  // namespace

void MainLoop(Game& game) {
  PlayerState& player = game.player;
  Console& console = game.console;
  Clock& clock = game.clock();

  player.pickupRefused = false;
  player.row = std::clamp(game.lasting.header.entryRow, 1, kGridRows);
  player.col = std::clamp(game.lasting.header.entryCol, 1, kGridCols);
  player.prevRow = 20;  // so the first redraw blanks a cell below the map
  player.prevCol = 1;
  console.SetColor(7, 0);
  console.DiscardTypedKeys();  // keys typed while the room was drawn are lost
  game.room.roomGrid[player.row][player.col] = kFree;
  Redraw(game);

  // The room keeps a beat: the creatures move at most once per beat, and a
  // poll that finds no key sleeps until the next one. The next beat is kept
  // as a time, not worked out again from the clock, so that rounding can
  // never stop the beat on the spot.
  const double beat = game.options.stepMs / 1000.0;
  double nextBeat = clock.Now() + beat;
  bool creaturesMovedThisBeat = false;
  for (;;) {
    const std::optional<KeyPress> key = console.PollKey();
    if (clock.Now() >= nextBeat) {
      while (nextBeat <= clock.Now()) nextBeat += beat;  // a long turn is not made up for
      creaturesMovedThisBeat = false;
    }
    if (!creaturesMovedThisBeat) {
      creaturesMovedThisBeat = true;
      CreatureTurns(game);
    }
    if (!key) {
      console.GetKeyboard().WaitForKey(nextBeat);
      continue;
    }
    HandleKey(game, *key);
    Redraw(game);
  }
}

}  // namespace morglub
