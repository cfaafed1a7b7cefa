// UNLOCK, typed on the command line: which cells the keys turn from, what the
// wrong key or no key gets, and that an opened door leads out until its room
// is entered again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomEntryFixture.h"
#include "player/Movement.h"
#include "state/RoomOutcome.h"
#include "world/MapGlyphs.h"

namespace morglub::testing {
namespace {

inline constexpr Thing kGoldKey{16, "GOLDKEY", 226, "LARGE"};

constexpr int kMessageRow = 21;
constexpr int kMessageCol = 3;
constexpr int kGateScreenRow = 13;
constexpr int kDoorScreenCol = 23;

struct LockedDoorsFixture : RoomEntryFixture {
  // Enters `room` and puts the player on (row, col).
  void EnterAt(const std::string& room, int row, int col) {
    Enter(room);
    game.player.row = row;
    game.player.col = col;
  }

  // Types the line and Enter; returns the game seconds it took.
  double Run(const std::string& line) {
    const double start = clock.Now();
    TypeLine(line);
    return clock.Now() - start;
  }

  // A step from the player's cell; the room entered, or "" when he stayed.
  std::string Step(int rowStep, int colStep) { return StepFrom(game.player.row, game.player.col, rowStep, colStep); }

  // Whether every cell of the gate, or of the bedroom door, holds `glyph` in
  // the room's wall and on the screen.
  bool GateIs(std::uint8_t glyph) const {
    for (int col = kFirstDoorCol; col <= kLastDoorCol; ++col) {
      if (game.room.bottomWall[static_cast<std::size_t>(col - kFirstDoorCol)] != glyph) return false;
      if (console.GetScreen().At(kGateScreenRow, col + 2).code != glyph) return false;
    }
    return true;
  }
  bool DoorIs(std::uint8_t glyph) const {
    for (int row = kFirstDoorRow; row <= kLastDoorRow; ++row) {
      if (game.room.rightWall[static_cast<std::size_t>(row - kFirstDoorRow)] != glyph) return false;
      if (console.GetScreen().At(row + 2, kDoorScreenCol).code != glyph) return false;
    }
    return true;
  }
};

struct Where {
  int row, col;
  bool opens;
};

// A door, its key, and the cells the key is tried from.
struct DoorCase {
  const char* what;
  Thing key;
  const char* room;
  bool (LockedDoorsFixture::*doorIs)(std::uint8_t) const;
  std::uint8_t locked;
  std::vector<Where> cells;
};

// The court yard's bottom row: the SILVERKEY turns from columns 8..17, two
// columns right of the gate's own 6..15; nowhere else.
std::vector<Where> GateKeyCells() {
  std::vector<Where> cells;
  for (int col = 1; col <= kGridCols; ++col) cells.push_back({kGridRows, col, col >= 8 && col <= 17});
  for (const int col : {8, 10, 17}) cells.push_back({kGridRows - 1, col, false});
  return cells;
}

// The bedroom's right-hand wall: the GOLDKEY turns from column 20 in the door's
// own rows 4..7.
std::vector<Where> BedroomKeyCells() {
  std::vector<Where> cells;
  for (int row = 1; row <= kGridRows; ++row) cells.push_back({row, kGridCols, row >= 4 && row <= 7});
  for (const int row : {4, 7}) cells.push_back({row, kGridCols - 1, false});
  return cells;
}

TEST(LockedDoorsTest, EachDoorOpensOnlyFromTheCellsInFrontOfItsLock) {
  const DoorCase doors[] = {
      {"the gate", kSilverKey, "G1", &LockedDoorsFixture::GateIs, glyph::kLockedGate, GateKeyCells()},
      {"the bedroom door", kGoldKey, "S11", &LockedDoorsFixture::DoorIs, glyph::kLockedDoor, BedroomKeyCells()},
  };
  for (const DoorCase& door : doors) {
    for (const Where& where : door.cells) {
      SCOPED_TRACE(std::string(door.what) + " at (" + std::to_string(where.row) + "," + std::to_string(where.col) + ")");
      LockedDoorsFixture f;
      f.PutObject(door.key, Location::Carried());
      f.EnterAt(door.room, where.row, where.col);
      ASSERT_TRUE((f.*door.doorIs)(door.locked));
      const double seconds = f.Run("UNLOCK");
      EXPECT_EQ((f.*door.doorIs)(kFree), where.opens);
      EXPECT_EQ((f.*door.doorIs)(door.locked), !where.opens);
      // No word confirms the opening; a key that does not turn is a line that
      // means nothing, and stays a second longer.
      EXPECT_EQ(seconds, where.opens ? 1 : 2);
      EXPECT_EQ(f.ScreenText(kMessageRow, kMessageCol, 20), std::string(20, ' '));
    }
  }
}

// Each door has its own key, and UNLOCK means nothing where no door is locked.
TEST(LockedDoorsTest, OnlyItsOwnKeyOpensADoor) {
  struct KeyCase {
    const char* what;
    const char* room;
    int row, col;
    bool goldKey, silverKey;
    bool opens;
  };
  const KeyCase cases[] = {
      {"no key at the gate", "G1", 10, 10, false, false, false},
      {"the GOLDKEY at the gate", "G1", 10, 10, true, false, false},
      {"both keys at the gate", "G1", 10, 10, true, true, true},
      {"no key at the bedroom door", "S11", 5, 20, false, false, false},
      {"the SILVERKEY at the bedroom door", "S11", 5, 20, false, true, false},
      {"both keys at the bedroom door", "S11", 5, 20, true, true, true},
      {"both keys in the master study", "S12", 5, 1, true, true, false},
      // Each key turns only in its own room, though the cell matches the other's.
      {"both keys on the gate's cells in the master bedroom", "S11", 10, 10, true, true, false},
      {"both keys on the door's cells in the court yard", "G1", 5, 20, true, true, false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    LockedDoorsFixture f;
    if (c.goldKey) f.PutObject(kGoldKey, Location::Carried());
    if (c.silverKey) f.PutObject(kSilverKey, Location::Carried());
    f.EnterAt(c.room, c.row, c.col);
    const RoomState before = f.game.room;
    const double seconds = f.Run("UNLOCK THE DOOR");
    const bool opened = f.game.room.bottomWall != before.bottomWall || f.game.room.rightWall != before.rightWall;
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(seconds, c.opens ? 1 : 2);
  }
}

// An opened door leads out like any doorway; entering its room again finds it
// locked once more.
TEST(LockedDoorsTest, AnOpenedDoorLeadsOutUntilItsRoomIsEnteredAgain) {
  LockedDoorsFixture f;
  f.PutObject(kSilverKey, Location::Carried());
  f.PutObject(kGoldKey, Location::Carried());

  f.EnterAt("G1", 10, 15);
  f.Run("UNLOCK");
  EXPECT_EQ(f.Step(1, 0), "END");

  f.EnterAt("G1", 10, 15);
  EXPECT_TRUE(f.GateIs(glyph::kLockedGate));
  EXPECT_EQ(f.Step(1, 0), "") << "the gate is locked again";

  f.EnterAt("S11", 7, 20);
  f.Run("UNLOCK");
  EXPECT_EQ(f.Step(0, 1), "S12");
  EXPECT_EQ(f.game.lasting.header.entryRow, 7);
  EXPECT_EQ(f.game.lasting.header.entryCol, 1);

  f.EnterAt("S11", 7, 20);
  EXPECT_TRUE(f.DoorIs(glyph::kLockedDoor));
  EXPECT_EQ(f.Step(0, 1), "") << "the door is locked again";
}

}  // namespace
}  // namespace morglub::testing
