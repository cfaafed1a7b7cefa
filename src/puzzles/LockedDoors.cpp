// The two locked doors: the GOLDKEY opens the right-hand door of the master
// bedroom, the SILVERKEY the court-yard gate, the way out of the manor. The
// player must stand right at the door; nothing confirms the opening but the
// door vanishing from the wall. Room entry builds the doors afresh, so a door
// is locked again whenever its room is entered anew.
#include <string_view>

#include "console/Waits.h"
#include "puzzles/PuzzleVerbs.h"
#include "state/Game.h"
#include "world/Replies.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The bedroom door fills rows 4..7 of the right-hand wall; the key turns only
// from the cells in front of it.
bool AtBedroomDoor(const PlayerState& player) {
  return player.col == kGridCols && player.row >= kFirstDoorRow && player.row <= kLastDoorRow;
}

// The gate fills columns 6..15 of the bottom wall, but its lock sits off to
// the right: the key turns from the bottom row's columns 8..17.
constexpr int kFirstGateKeyCol = 8;
constexpr int kLastGateKeyCol = 17;

bool AtGate(const PlayerState& player) {
  return player.row == kGridRows && player.col >= kFirstGateKeyCol && player.col <= kLastGateKeyCol;
}

void OpenBedroomDoor(Game& game) {
  for (int row = kFirstDoorRow; row <= kLastDoorRow; ++row) {
    game.room.rightWall[static_cast<std::size_t>(row - kFirstDoorRow)] = kFree;
    DrawCell(game.console, row, kGridCols + 1, kFree);
  }
}

void OpenGate(Game& game) {
  for (int col = kFirstDoorCol; col <= kLastDoorCol; ++col) {
    game.room.bottomWall[static_cast<std::size_t>(col - kFirstDoorCol)] = kFree;
    DrawCell(game.console, kGridRows + 1, col, kFree);
  }
}

// Whether the player holds the key and stands at its door, in its room; the
// door is opened if so.
bool TryKey(Game& game, std::string_view room, int key, bool (*atDoor)(const PlayerState&),
            void (*open)(Game&)) {
  if (game.currentRoom() != room) return false;
  if (!game.room.Carries(game.lasting.objects.GlyphOf(key)) || !atDoor(game.player)) return false;
  open(game);
  return true;
}

}  // namespace

void UnlockDoor(Game& game) {
  const bool opened = TryKey(game, place::kMasterBedroom, object::kGoldKey, AtBedroomDoor, OpenBedroomDoor) ||
                      TryKey(game, place::kCourtYard, object::kSilverKey, AtGate, OpenGate);
  // A key that does not fit, or none, is answered as a line that means
  // nothing, and stays a second longer.
  if (!opened) NotUnderstood(game);
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
