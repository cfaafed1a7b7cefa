#include "game/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "commands/TypedCommand.h"
#include "creatures/CreatureMoves.h"
#include "player/Movement.h"
#include "puzzles/PlaceRules.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

struct StepKey {
  std::uint8_t scanCode;
  MapCell step;
};

// The eight movement keys.
constexpr StepKey kStepKeys[] = {
    {scan::kUp, {-1, 0}},    {scan::kDown, {+1, 0}},  {scan::kLeft, {0, -1}}, {scan::kRight, {0, +1}},
    {scan::kHome, {-1, -1}}, {scan::kPgUp, {-1, +1}}, {scan::kEnd, {+1, -1}}, {scan::kPgDn, {+1, +1}},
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
  player.settledRow = player.row;
  player.settledCol = player.col;
}

// The first beat after `now` on the beat's even steps from `nextBeat`,
// worked out at once however far the clock jumped: a long turn is not made
// up for. Where the clock is so large that a beat no longer changes it, the
// next beat is the next time the clock can show, so the beat never stands
// still.
double BeatAfter(double nextBeat, double beat, double now) {
  if (nextBeat > now) return nextBeat;
  double next = nextBeat + (std::floor((now - nextBeat) / beat) + 1) * beat;
  if (next <= now) next += beat;
  if (next <= now) next = std::nextafter(now, std::numeric_limits<double>::infinity());
  return next;
}

void HandleKey(Game& game, KeyPress key) {
  PlayerState& player = game.player;
  if (key.extended) game.speaker.Tone(100, 0.05);  // a click for every extended key
  player.prevRow = player.row;
  player.prevCol = player.col;
  if (!key.extended) {
    ReadCommandKey(game, key.code);
    return;
  }
  for (const StepKey& walk : kStepKeys) {
    if (key.code == walk.scanCode) {
      player.row += walk.step.row;
      player.col += walk.step.col;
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
  player.placed = true;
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
  const double start = clock.Now();
  double nextBeat = BeatAfter(start + beat, beat, start);
  bool creaturesMovedThisBeat = false;
  for (;;) {
    const std::optional<KeyPress> key = console.PollKey();
    if (const double now = clock.Now(); now >= nextBeat) {
      nextBeat = BeatAfter(nextBeat, beat, now);
      creaturesMovedThisBeat = false;
    }
    if (!creaturesMovedThisBeat) {
      creaturesMovedThisBeat = true;
      GiveCreatureTurns(game);
      if (game.outcome.Pending()) return;  // killed in a fight
    }
    RunPollRules(game);  // every poll, the one that finds a key too
    if (game.outcome.Pending()) return;
    if (!key) {
      console.GetKeyboard().WaitForKey(nextBeat);
      continue;
    }
    if (*key == KeyPress::Extended(scan::kF11)) {
      game.narration->WhereAmI();  // a question, not a step: no click
      continue;
    }
    HandleKey(game, *key);
    if (game.outcome.Pending()) return;  // the room left, or the game ended
    Redraw(game);
  }
}

}  // namespace morglub
