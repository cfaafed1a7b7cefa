#include "game/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "commands/CommandLine.h"
#include "game/Game.h"
#include "player/Movement.h"

namespace morglub {
namespace {

constexpr std::uint8_t kPlayerMarker = 5;

struct Step {
  char scanCode;
  int rows;
  int cols;
};

// The eight movement keys, by the scan code that ends their key text.
constexpr Step kSteps[] = {
    {'H', -1, 0}, {'P', +1, 0}, {'K', 0, -1}, {'M', 0, +1},  // up, down, left, right
    {'G', -1, -1}, {'I', -1, +1}, {'O', +1, -1}, {'Q', +1, +1},  // Home, PgUp, End, PgDn
};

void DrawAt(Console& console, int gridRow, int gridCol, std::uint8_t glyph) {
  console.Locate(gridRow + 2, gridCol + 2, 0);
  console.PrintText(std::string(1, static_cast<char>(glyph)));
}

// Draws the marker on the player's cell and blanks the cell he left; after a
// refused pick-up the object shows again and the player is back where he was.
void Redraw(Game& game) {
  PlayerState& player = game.player;
  game.console.SetColor(7, 0);
  if (!player.pickupRefused) {
    DrawAt(game.console, player.prevRow, player.prevCol, ' ');
  } else {
    DrawAt(game.console, player.row, player.col, game.room.roomGrid[player.row][player.col]);
    DrawAt(game.console, player.prevRow, player.prevCol, kPlayerMarker);
    std::swap(player.row, player.prevRow);
    std::swap(player.col, player.prevCol);
  }
  player.pickupRefused = false;
  DrawAt(game.console, player.row, player.col, kPlayerMarker);
}

// The room's creatures take their turns here, once a beat.
void CreatureTurns(Game&) {}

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

void HandleKey(Game& game, const std::string& key) {
  PlayerState& player = game.player;
  if (key.size() == 2) game.speaker.Tone(100, 0.05);  // a click for every extended key
  player.prevRow = player.row;
  player.prevCol = player.col;
  if (key.size() != 2) {
    ReadCommandKey(game, key);
    return;
  }
  for (const Step& step : kSteps) {
    if (key[1] == step.scanCode) {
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
  double nextBeat = BeatAfter(clock.Now() + beat, beat, clock.Now());
  bool creaturesMovedThisBeat = false;
  for (;;) {
    const std::string key = console.PollKey();
    if (const double now = clock.Now(); now >= nextBeat) {
      nextBeat = BeatAfter(nextBeat, beat, now);
      creaturesMovedThisBeat = false;
    }
    if (!creaturesMovedThisBeat) {
      creaturesMovedThisBeat = true;
      CreatureTurns(game);
    }
    if (key.empty()) {
      console.GetKeyboard().WaitForKey(nextBeat);
      continue;
    }
    HandleKey(game, key);
    Redraw(game);
  }
}

}  // namespace morglub
