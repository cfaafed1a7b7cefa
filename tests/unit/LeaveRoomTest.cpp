// Leaving a room keeps the books: the JAR carried out, the MONSTER's revival
// roll whenever the grand hall was the room last left through a wall, and the
// SWORD's way back to the MONSTER.
#include <gtest/gtest.h>

#include "state/RoomOutcome.h"
#include "player/Movement.h"
#include "unit/RoomEntryFixture.h"

namespace morglub {
namespace {

using testing::RoomEntryFixture;

struct LeaveRoomFixture : RoomEntryFixture {
  std::string Step(int row, int col, int rowStep, int colStep) { return StepFrom(row, col, rowStep, colStep); }

  // The next revival roll (1..5) comes out as `roll`.
  void GiveRoll(int roll) { game.random.GiveNext((roll - 0.5) / 5); }
};

// The family room has a doorway in each wall: columns 6..15 of the top and
// bottom walls, rows 4..7 of the left and right walls. Its end cells lead out;
// the wall cells just beside them do not.
TEST(LeaveRoomTest, DoorwaysEndAtColumnsSixAndFifteenAndRowsFourAndSeven) {
  struct EdgeCase {
    int row, col, rowStep, colStep;
    const char* entered;  // "" when the step is a bump
    int entryRow, entryCol;
  };
  const EdgeCase cases[] = {
      {1, 6, -1, 0, "S10", 10, 6}, {1, 15, -1, 0, "S10", 10, 15}, {1, 5, -1, 0, "", 1, 5}, {1, 16, -1, 0, "", 1, 16},
      {10, 6, 1, 0, "S2", 1, 6}, {10, 15, 1, 0, "S2", 1, 15}, {10, 5, 1, 0, "", 10, 5}, {10, 16, 1, 0, "", 10, 16},
      {4, 1, 0, -1, "S5", 4, 20}, {7, 1, 0, -1, "S5", 7, 20}, {3, 1, 0, -1, "", 3, 1}, {8, 1, 0, -1, "", 8, 1},
      {4, 20, 0, 1, "S7", 4, 1}, {7, 20, 0, 1, "S7", 7, 1}, {3, 20, 0, 1, "", 3, 20}, {8, 20, 0, 1, "", 8, 20},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE("from (" + std::to_string(c.row) + "," + std::to_string(c.col) + ") by (" +
                 std::to_string(c.rowStep) + "," + std::to_string(c.colStep) + ")");
    LeaveRoomFixture f;
    f.Enter("S6");
    EXPECT_EQ(f.Step(c.row, c.col, c.rowStep, c.colStep), c.entered);
    const bool left = std::string(c.entered) != "";
    EXPECT_EQ(left ? f.game.lasting.header.entryRow : f.game.player.row, c.entryRow);
    EXPECT_EQ(left ? f.game.lasting.header.entryCol : f.game.player.col, c.entryCol);
  }
}

TEST(LeaveRoomTest, CarryingTheJarOutOfAnyRoomMarksItTaken) {
  for (const bool carried : {false, true}) {
    LeaveRoomFixture f;
    if (carried) f.PutObject(testing::kJar, Location::Carried());
    f.Enter("G1");
    ASSERT_EQ(f.Step(1, 10, -1, 0), "G2");
    EXPECT_EQ(f.game.lasting.header.jarTaken, carried ? 1 : 0);
    EXPECT_EQ(f.game.lasting.header.entryRow, 10);
    EXPECT_EQ(f.game.lasting.header.entryCol, 10);
  }
}

TEST(LeaveRoomTest, LeavingTheGrandHallRaisesTheDeadMonsterOnARollOfFourOrFive) {
  struct RollCase {
    int roll;
    bool dead;          // the MONSTER lies dead before the roll
    const char* after;  // its name after it
    int swordState;     // the roll kept, or 1 once it has risen
  };
  const RollCase cases[] = {
      {1, true, "DEAD MONSTER", 1}, {2, true, "DEAD MONSTER", 2}, {3, true, "DEAD MONSTER", 3},
      {4, true, "MONSTER", 1},      {5, true, "MONSTER", 1},      {5, false, "MONSTER", 5},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + (c.dead ? ", dead" : ", alive"));
    LeaveRoomFixture f;
    if (c.dead) {
      f.PutDeadCreature(testing::kMonster, "G3", 3, 1);
    } else {
      f.PutCreature(testing::kMonster, "G3", 3, 1);
    }
    f.PutObject(testing::kSword, Location::Carried());  // else its way back to the MONSTER resets the roll
    f.Enter("G3");
    f.GiveRoll(c.roll);
    ASSERT_EQ(f.Step(1, 10, -1, 0), "G7_2");
    EXPECT_EQ(f.game.lasting.objects[object::kMonster].ShownName(), c.after);
    EXPECT_EQ(f.game.lasting.header.swordState, c.swordState);
  }
}

TEST(LeaveRoomTest, StairsCountAsLeavingTheRoomLastLeftThroughAWall) {
  LeaveRoomFixture f;
  f.PutDeadCreature(testing::kMonster, "G3", 3, 1);
  f.game.player.roomLeft = "G3";  // the last wall the player crossed was the grand hall's
  f.Enter("S2");
  f.GiveRoll(4);
  ASSERT_EQ(f.Step(7, 10, -1, 0), "G3");  // down the landing's stairs
  EXPECT_EQ(f.game.lasting.objects[object::kMonster].ShownName(), "MONSTER");
  EXPECT_EQ(f.game.player.roomLeft, "G3");  // stairs do not change it
}

TEST(LeaveRoomTest, TheSwordGoesBackToTheMonsterUnlessCarriedOrInTheCourtYard) {
  struct SwordCase {
    Location location;
    Location after;
  };
  const Location grandHall = Location::In("G3");
  const Location courtYard = Location::In("G1");
  for (const SwordCase& c : {SwordCase{Location::In("G5"), grandHall}, SwordCase{courtYard, courtYard},
                             SwordCase{Location::Carried(), Location::Carried()}}) {
    SCOPED_TRACE(::testing::PrintToString(c.location));
    LeaveRoomFixture f;
    f.PutCreature(testing::kMonster, "G3", 3, 1);
    const bool carried = c.location == Location::Carried();
    f.PutObject(testing::kSword, c.location, carried ? 0 : 4, carried ? 0 : 4);
    f.game.lasting.header.swordState = 3;
    f.Enter("G5");
    ASSERT_EQ(f.Step(4, 1, 0, -1), "G3");
    const ObjectRow& sword = f.game.lasting.objects[object::kSword];
    EXPECT_EQ(sword.location, c.after);
    if (c.after == grandHall) {
      EXPECT_EQ(sword.row, 3);
      EXPECT_EQ(sword.col, 1);
      EXPECT_EQ(f.game.lasting.header.swordState, 0);
    } else {
      EXPECT_EQ(f.game.lasting.header.swordState, 3);
    }
  }
}

}  // namespace
}  // namespace morglub
