// What the creature puzzles leave in the game that lasts (and is saved): the
// bees' flag, the used-up CORN, the "DEAD " names and the SPIDER kept gone.
// How they look and sound is shown by the end-to-end runs.
#include <gtest/gtest.h>

#include "RoomEntryFixture.h"
#include "creatures/CreatureMoves.h"
#include "puzzles/PuzzleVerbs.h"
#include "creatures/Spider.h"
#include "state/RoomOutcome.h"

namespace morglub::testing {
namespace {

inline constexpr Thing kEdroid{26, "EDROID", 153, "DRAGON"};
inline constexpr Thing kCorn{27, "CORN", 17, "CORN COB"};

constexpr std::uint8_t kBlock = 176;  // furniture for the tests

struct PuzzleFixture : RoomEntryFixture {
  // Enters `room` with its creature at home at (row, col) and its slot
  // naming the room, the player at (playerRow, playerCol).
  void EnterWith(const Thing& creature, const std::string& room, int row, int col, int playerRow, int playerCol) {
    PutCreature(creature, room, row, col);
    game.lasting.creatureSlots.fill(std::nullopt);
    game.lasting.creatureSlots[7] = room;
    Enter(room);
    game.player.row = game.player.prevRow = playerRow;
    game.player.col = game.player.prevCol = playerCol;
  }
  void Type(const std::string& line) { game.typed.text = line; }
  bool Carries(const Thing& thing) const { return game.room.Carries(static_cast<std::uint8_t>(thing.glyph)); }
};

TEST(BeesTest, InTheSmokeHouseTheyKillTheEdroidOnceAndTheJarIsKept) {
  PuzzleFixture f;
  f.PutObject(kJar, Location::Carried());
  f.EnterWith(kEdroid, "T5", 5, 15, 5, 5);
  ConfinedTurn(f.game);  // the EDROID closes in and is known by its turn
  f.Type("OPEN JAR");
  OpenJar(f.game);
  EXPECT_EQ(f.game.lasting.header.beesLoose, 1);
  EXPECT_EQ(f.game.lasting.objects[kEdroid.number].ShownName(), "DEAD EDROID");
  EXPECT_EQ(f.game.lasting.creatureSlots[7], std::nullopt);
  EXPECT_TRUE(f.Carries(kJar));
  EXPECT_EQ(f.game.lasting.objects[kJar.number].location, Location::Carried());

  // Once loose, the bees are gone for good: opening it again kills nobody.
  f.game.lasting.header.currentRoom = "T4";
  f.Type("OPEN JAR");
  OpenJar(f.game);
  EXPECT_FALSE(f.game.outcome.Pending()) << "nobody is stung";
}

TEST(BeesTest, AnywhereElseTheyStingThePlayerAndTheFlagStaysDown) {
  PuzzleFixture f;
  f.PutObject(kJar, Location::Carried());
  f.Enter("T4");
  f.Type("OPEN THE JAR");
  EXPECT_EQ(EndingOf(f.game, [&] { OpenJar(f.game); }), Ending::Killed) << "the bees";
  EXPECT_EQ(f.game.creature.name, "BEES");
  EXPECT_EQ(f.game.lasting.header.beesLoose, 0);
}

TEST(BeesTest, WithoutTheJarOrWithAnotherEndingNothingOpens) {
  const char* const kLines[] = {"OPEN JARS", "OPEN DOOR", "OPEN"};
  for (const char* line : kLines) {
    SCOPED_TRACE(line);
    PuzzleFixture f;
    f.PutObject(kJar, Location::Carried());
    f.Enter("T4");
    f.Type(line);
    OpenJar(f.game);
    EXPECT_FALSE(f.game.outcome.Pending());
  }
  PuzzleFixture f;
  f.PutObject(kJar, Location::In("T4"), 9, 9);  // in the room, not carried
  f.Enter("T4");
  f.Type("OPEN JAR");
  OpenJar(f.game);
  EXPECT_FALSE(f.game.outcome.Pending()) << "nobody is stung";
}

TEST(CornTest, TheMorglubEatsItAndDiesTheCornUsedUpAndDrawnOnlyOnTheScreen) {
  PuzzleFixture f;
  f.PutObject(kCorn, Location::Carried());
  f.PutObject(kKnife, Location::Carried());
  f.EnterWith(kMorglub, "B6", 8, 15, 8, 5);
  f.game.room.featureGrid[8][16] = kBlock;  // the corn is shown over furniture too
  ConfinedTurn(f.game);
  f.Type("FEED");
  FeedMorglub(f.game);
  EXPECT_EQ(f.game.lasting.objects[kCorn.number].location, Location::UsedUp());
  EXPECT_FALSE(f.Carries(kCorn));
  EXPECT_TRUE(f.Carries(kKnife));
  EXPECT_EQ(f.game.lasting.objects[kMorglub.number].ShownName(), "DEAD MORGLUB");
  EXPECT_EQ(f.game.room.featureGrid[8][16], kBlock);
  EXPECT_EQ(f.GridCell(8, 16).code, ' ');  // eaten
}

TEST(CornTest, FeedingGoesNowhereWithoutTheCornOrOutOfTheBarn) {
  PuzzleFixture f;
  f.PutObject(kCorn, Location::Carried());
  f.EnterWith(kMorglub, "T4", 8, 15, 8, 5);  // the MORGLUB elsewhere, the CORN carried
  f.Type("FEED MORGLUB");
  FeedMorglub(f.game);
  EXPECT_EQ(f.game.lasting.objects[kCorn.number].location, Location::Carried());
  EXPECT_EQ(f.game.lasting.objects[kMorglub.number].ShownName(), "MORGLUB");

  PuzzleFixture barn;
  barn.EnterWith(kMorglub, "B6", 8, 15, 8, 5);
  barn.Type("FEED MORGLUB");
  FeedMorglub(barn.game);
  EXPECT_EQ(barn.game.lasting.objects[kMorglub.number].ShownName(), "MORGLUB");
}

TEST(LocketTest, CarriedInTheRedMazeItBreaksTheSpidersHeartWhereItStands) {
  PuzzleFixture f;
  f.PutObject(kLocket, Location::Carried());
  f.EnterWith(kSpider, "T2", 1, 6, 5, 20);
  GiveCreatureTurns(f.game);
  EXPECT_TRUE(SpiderGone(f.game.lasting.objects));
  EXPECT_EQ(f.game.creature.row, 0);
  const ObjectRow& spider = f.game.lasting.objects[kSpider.number];
  EXPECT_EQ(spider.ShownName(), "DEAD SPIDER");
  EXPECT_EQ(std::make_pair(spider.row, spider.col), std::make_pair(1, 6));
  EXPECT_EQ(f.game.room.featureGrid[1][6], kSpider.glyph);  // the body blocks
  EXPECT_EQ(f.game.lasting.creatureSlots[7], std::nullopt);
}

TEST(LocketTest, WhileTheLocketLiesThereTheSpiderLives) {
  PuzzleFixture f;
  f.PutObject(kLocket, Location::In("T2"), 10, 6);
  f.EnterWith(kSpider, "T2", 1, 6, 5, 20);
  GiveCreatureTurns(f.game);
  EXPECT_FALSE(SpiderGone(f.game.lasting.objects));
  EXPECT_EQ(f.game.lasting.objects[kSpider.number].ShownName(), "SPIDER");
  EXPECT_GT(f.game.creature.row, 0);
}

}  // namespace
}  // namespace morglub::testing
