// Leaving a room keeps the books: the JAR carried out, the MONSTER's revival
// roll whenever the grand hall was the room last left through a wall, and the
// SWORD's way back to the MONSTER.
#include <gtest/gtest.h>

#include "state/Transfer.h"
#include "player/Movement.h"
#include "unit/RoomEntryFixture.h"

namespace morglub {
namespace {

using testing::RoomEntryFixture;

struct LeaveRoomFixture : RoomEntryFixture {
  // One step from (row, col); the room entered, or "" when the player stayed.
  std::string Step(int row, int col, int rowStep, int colStep) {
    game.player.prevRow = row;
    game.player.prevCol = col;
    game.player.row = row + rowStep;
    game.player.col = col + colStep;
    try {
      StepPlayer(game);
    } catch (const Transfer& transfer) {
      EXPECT_EQ(transfer.kind, Transfer::Kind::EnterRoom);
      return game.lasting.header.currentRoom;
    }
    return "";
  }

  // Seeds the game's chance so that the next revival roll comes out high
  // (4 or 5: the dead MONSTER rises) or low (1..3).
  int SeedRoll(bool high) {
    for (std::uint32_t seed = 0;; ++seed) {
      Random trial(seed);
      const int roll = static_cast<int>(5 * trial.Next()) + 1;
      if ((roll >= 4) == high) {
        game.random.Seed(seed);
        return roll;
      }
    }
  }
};

TEST(LeaveRoomTest, CarryingTheJarOutOfAnyRoomMarksItTaken) {
  for (const bool carried : {false, true}) {
    LeaveRoomFixture f;
    if (carried) f.PutObject(testing::kJar, "MAN");
    f.Enter("G1");
    ASSERT_EQ(f.Step(1, 10, -1, 0), "G2");
    EXPECT_EQ(f.game.lasting.header.jarTaken, carried ? 1 : 0);
    EXPECT_EQ(f.game.lasting.header.entryRow, 10);
    EXPECT_EQ(f.game.lasting.header.entryCol, 10);
  }
}

TEST(LeaveRoomTest, LeavingTheGrandHallMayRaiseTheDeadMonster) {
  for (const bool high : {true, false}) {
    LeaveRoomFixture f;
    f.PutDeadCreature(testing::kMonster, "G3", 3, 1);
    f.PutObject(testing::kSword, "MAN");  // else its way back to the MONSTER resets the roll
    f.Enter("G3");
    const int roll = f.SeedRoll(high);
    ASSERT_EQ(f.Step(1, 10, -1, 0), "G7_2");
    EXPECT_EQ(f.game.lasting.objects[object::kMonster].name, high ? "MONSTER" : "DEAD MONSTER");
    EXPECT_EQ(f.game.lasting.header.swordState, high ? 1 : roll);
  }
}

TEST(LeaveRoomTest, StairsCountAsLeavingTheRoomLastLeftThroughAWall) {
  LeaveRoomFixture f;
  f.PutDeadCreature(testing::kMonster, "G3", 3, 1);
  f.game.player.roomLeft = "G3";  // the last wall the player crossed was the grand hall's
  f.Enter("S2");
  f.SeedRoll(true);
  ASSERT_EQ(f.Step(7, 10, -1, 0), "G3");  // down the landing's stairs
  EXPECT_EQ(f.game.lasting.objects[object::kMonster].name, "MONSTER");
  EXPECT_EQ(f.game.player.roomLeft, "G3");  // stairs do not change it
}

TEST(LeaveRoomTest, TheSwordGoesBackToTheMonsterUnlessCarriedOrInTheCourtYard) {
  struct SwordCase {
    const char* location;
    const char* after;
  };
  for (const SwordCase c : {SwordCase{"G5", "G3"}, SwordCase{"G1", "G1"}, SwordCase{"MAN", "MAN"}}) {
    LeaveRoomFixture f;
    f.PutCreature(testing::kMonster, "G3", 3, 1);
    f.PutObject(testing::kSword, c.location, std::string(c.location) == "MAN" ? 0 : 4,
                std::string(c.location) == "MAN" ? 0 : 4);
    f.game.lasting.header.swordState = 3;
    f.Enter("G5");
    ASSERT_EQ(f.Step(4, 1, 0, -1), "G3");
    const ObjectRow& sword = f.game.lasting.objects[object::kSword];
    EXPECT_EQ(sword.location, c.after) << c.location;
    if (std::string(c.after) == "G3") {
      EXPECT_EQ(sword.row, 3);
      EXPECT_EQ(sword.col, 1);
      EXPECT_EQ(f.game.lasting.header.swordState, 0);
    } else {
      EXPECT_EQ(f.game.lasting.header.swordState, 3) << c.location;
    }
  }
}

}  // namespace
}  // namespace morglub
