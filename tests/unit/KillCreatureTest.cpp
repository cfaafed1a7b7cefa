// The death of a creature as fights and puzzles bring it about: where the
// body goes, what the table keeps of it, and what the MONSTER and the VAMPIRE
// leave behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RoomEntryFixture.h"
#include "console/MessageLog.h"
#include "creatures/Deaths.h"
#include "state/RoomOutcome.h"

namespace morglub::testing {
namespace {

constexpr std::uint8_t kBlock = 176;  // furniture for the tests
constexpr std::uint8_t kPlayerMarker = 5;
constexpr std::size_t kLastHidingPlace = 6;

// A room with open floor but for its up stairs in the corner (2, 1).
constexpr const char* kOpenRoom = "T4";

struct KillFixture : RoomEntryFixture {
  // Enters `room` with `thing` at home there and standing on the player's
  // cell (row, col), as a fight leaves it; its slot names the room.
  void StandOnPlayer(const Thing& thing, const std::string& room, int row, int col) {
    PutCreature(thing, room, 1, 1);
    game.lasting.creatureSlots.fill(std::nullopt);
    game.lasting.creatureSlots[3] = room;
    Enter(room);
    game.player.row = row;
    game.player.col = col;
    game.creature.row = row;
    game.creature.col = col;
    game.creature.index = thing.number;
    game.creature.name = thing.name;
    game.creature.glyph = static_cast<std::uint8_t>(thing.glyph);
  }
  void Block(int row, int col) { game.room.featureGrid[row][col] = kBlock; }
};

struct BodyCase {
  const char* what;
  std::pair<int, int> player;
  std::vector<std::pair<int, int>> blocked;
  std::pair<int, int> body;
};

// Up, down, left, right; up and down only off the side columns, left and
// right only off the top and bottom rows; nowhere free leaves it in place.
const BodyCase kBodyCases[] = {
    {"up when free", {5, 10}, {}, {4, 10}},
    {"down when up is blocked", {5, 10}, {{4, 10}}, {6, 10}},
    {"left when up and down are blocked", {5, 10}, {{4, 10}, {6, 10}}, {5, 9}},
    {"right last", {5, 10}, {{4, 10}, {6, 10}, {5, 9}}, {5, 11}},
    {"stays when all four are blocked", {5, 10}, {{4, 10}, {6, 10}, {5, 9}, {5, 11}}, {5, 10}},
    {"column 1: not up or down, and left is the wall", {5, 1}, {}, {5, 2}},
    {"column 20: not up or down", {5, 20}, {}, {5, 19}},
    {"row 1: not left or right, and up is the wall", {1, 10}, {}, {2, 10}},
    {"row 10: not left or right", {10, 10}, {}, {9, 10}},
    {"corner: nothing is tried", {10, 20}, {}, {10, 20}},
};

TEST(KillCreatureTest, BodyIsLaidOnTheFirstFreeNeighbourItMayTake) {
  for (const BodyCase& c : kBodyCases) {
    SCOPED_TRACE(c.what);
    KillFixture f;
    f.StandOnPlayer(kOger, kOpenRoom, c.player.first, c.player.second);
    for (const auto& [row, col] : c.blocked) f.Block(row, col);

    KillCreature(f.game);

    const auto [row, col] = c.body;
    const ObjectRow& oger = f.game.lasting.objects[kOger.number];
    EXPECT_EQ(oger.ShownName(), "DEAD OGER");
    EXPECT_EQ(oger.nameLength, 9);
    EXPECT_EQ(std::make_pair(oger.row, oger.col), c.body);
    EXPECT_EQ(f.game.room.featureGrid[row][col], kOger.glyph) << "the body blocks the player";
    EXPECT_EQ(f.game.room.nameGrid[row][col], "DEAD OGER");
    EXPECT_EQ(f.GridCell(row, col).code, kOger.glyph);
    if (c.body != c.player) {
      EXPECT_EQ(f.GridCell(c.player.first, c.player.second).code, kPlayerMarker);
      EXPECT_EQ(f.game.room.featureGrid[c.player.first][c.player.second], kFree);
    }
  }
}

TEST(KillCreatureTest, DeadCreatureLeavesItsRoomForGoodAndIsRemembered) {
  KillFixture f;
  f.StandOnPlayer(kOger, kOpenRoom, 5, 10);
  KillCreature(f.game);

  EXPECT_EQ(f.game.lasting.creatureSlots[3], std::nullopt);
  EXPECT_TRUE(f.game.creature.fightWon);
  EXPECT_EQ(f.game.room.deadDescription, "SLIMEY MASS");
  EXPECT_EQ(f.game.room.hidingPlaces[kLastHidingPlace].name, "OGER");
  EXPECT_EQ(f.game.room.hidingPlaces[kLastHidingPlace].content, "DEAD OGER");
  EXPECT_EQ(f.game.room.roomGrid[4][10], kOger.glyph);
  EXPECT_EQ(f.ScreenText(20, 3, 20), std::string(20, ' ')) << "the message is waited out and cleared";
}

TEST(KillCreatureTest, MonsterHoldingTheSwordDropsItOnItsBodyAndKeepsItsSlot) {
  KillFixture f;
  f.PutObject(kSword, Location::Nowhere());
  f.StandOnPlayer(kMonster, "G3", 5, 10);
  f.game.lasting.header.swordState = 0;
  KillCreature(f.game);

  const ObjectRow& sword = f.game.lasting.objects[kSword.number];
  EXPECT_EQ(sword.location, Location::In("G3"));
  EXPECT_EQ(std::make_pair(sword.row, sword.col), std::make_pair(4, 10));
  EXPECT_EQ(f.game.room.roomGrid[4][10], kSword.glyph);
  EXPECT_EQ(f.game.room.hidingPlaces[kLastHidingPlace].name, "MONSTER");
  EXPECT_EQ(f.game.room.hidingPlaces[kLastHidingPlace].content, "SWORD");
  EXPECT_EQ(f.game.lasting.creatureSlots[3], "G3") << "the MONSTER may rise again";
  EXPECT_EQ(f.game.lasting.objects[kMonster.number].ShownName(), "DEAD MONSTER");
}

TEST(KillCreatureTest, MonsterWithoutTheSwordLeavesAnOrdinaryBody) {
  KillFixture f;
  f.PutObject(kSword, Location::Carried());
  f.StandOnPlayer(kMonster, "G3", 5, 10);
  f.game.lasting.header.swordState = 3;
  KillCreature(f.game);

  EXPECT_EQ(f.game.lasting.objects[kSword.number].location, Location::Carried());
  EXPECT_EQ(f.game.room.roomGrid[4][10], kMonster.glyph);
  EXPECT_EQ(f.game.room.hidingPlaces[kLastHidingPlace].content, "DEAD MONSTER");
}

TEST(KillCreatureTest, VampireKeepsTheStakeWhicheverSlotHeldIt) {
  KillFixture f;
  f.PutObject(kKnife, Location::Carried());
  f.PutObject(kStake, Location::Carried());
  f.StandOnPlayer(kVampire, kOpenRoom, 5, 10);
  ASSERT_EQ(f.game.room.inventory[1], kStake.glyph);
  KillCreature(f.game);

  const ObjectRow& stake = f.game.lasting.objects[kStake.number];
  EXPECT_EQ(stake.location, Location::UsedUp());
  EXPECT_EQ(std::make_pair(stake.row, stake.col), std::make_pair(4, 10));
  EXPECT_EQ(f.game.lasting.objects[kVampire.number].description, "WOODEN STAKE");
  EXPECT_EQ(f.game.room.deadDescription, "WOODEN STAKE");
  EXPECT_FALSE(f.game.room.Carries(kStake.glyph));
  EXPECT_TRUE(f.game.room.Carries(kKnife.glyph));
}

TEST(PlayerKilledTest, NamesTheKillerAfterTheTunesAndEndsTheGameAsLost) {
  KillFixture f;
  f.Enter(kOpenRoom);
  f.game.creature.name = "SMOKE";
  const double start = f.clock.Now();
  std::ostringstream out;
  MessageLog log(f.clock, start, out, LogPace::LineByLine);
  f.console.SetTextListener(&log);
  EXPECT_EQ(EndingOf(f.game, [&] { PlayerKilled(f.game); }), Ending::Killed);
  f.console.SetTextListener(nullptr);
  // The five tunes take their time in the foreground; the line then stays a second.
  EXPECT_GT(f.clock.Now() - start, 10.0);
  EXPECT_THAT(out.str(), ::testing::MatchesRegex("[0-9.]+ 20 3 THE SMOKE KILLED YOU\n"));
}

}  // namespace
}  // namespace morglub::testing
