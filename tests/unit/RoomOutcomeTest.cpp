// A room change or an ending is asked for on the game, and what would have
// followed it in the same turn does not happen: the main loop polls no more,
// and a round of creature turns stops at the player's death.
#include <gtest/gtest.h>

#include <optional>

#include "RoomEntryFixture.h"
#include "creatures/CreatureMoves.h"
#include "game/MainLoop.h"

namespace morglub::testing {
namespace {

// Types one key, then nothing; counts every poll after it. A wait would mean
// the loop went on in the room it left, so it switches the machine off.
class OneKey : public Keyboard {
 public:
  explicit OneKey(KeyPress key) : key_(key) {}
  std::optional<KeyPress> Poll() override {
    if (typed_) {
      ++pollsAfterTheKey;
      return std::nullopt;
    }
    typed_ = true;
    return key_;
  }
  void WaitForKey(double) override { throw PowerOff{}; }
  void DiscardTyped() override {}

  int pollsAfterTheKey = 0;

 private:
  KeyPress key_;
  bool typed_ = false;
};

TEST(RoomOutcomeTest, AStepThroughADoorwayEndsTheMainLoopBeforeItsNextPoll) {
  OneKey keyboard(KeyPress::Extended(scan::kUp));
  RoomEntryFixture f(&keyboard);
  Game& game = f.game;
  game.lasting.header.entryRow = 1;
  game.lasting.header.entryCol = 10;
  f.Enter("S6");  // the family room: a doorway in the top wall's columns 6..15

  MainLoop(game);

  EXPECT_EQ(keyboard.pollsAfterTheKey, 0);
  ASSERT_TRUE(game.outcome.Pending());
  EXPECT_EQ(game.outcome.Take(), std::nullopt) << "a room change, not an ending";
  EXPECT_EQ(game.lasting.header.currentRoom, "S10");
}

TEST(RoomOutcomeTest, ThePlayersDeathEndsTheRoundOfCreatureTurns) {
  RoomEntryFixture f;
  f.PutCreature(kOger, "T4", 5, 9);
  f.game.lasting.creatureSlots.fill(std::nullopt);
  f.game.lasting.creatureSlots[2] = "T4";  // two slots name the room: two turns a round
  f.game.lasting.creatureSlots[5] = "T4";
  f.Enter("T4");
  f.game.player.row = 5;
  f.game.player.col = 10;
  f.game.creature.playerDamage = 5;  // the next strike of the OGER kills
  f.game.creature.strikeTurn = 2;

  GiveCreatureTurns(f.game);

  EXPECT_EQ(f.game.creature.playerDamage, 6);
  EXPECT_EQ(f.game.creature.creatureDamage, 0.5) << "one round, not a second after the death";
  EXPECT_EQ(EndingOf(f.game, [] {}), Ending::Killed);
}

}  // namespace
}  // namespace morglub::testing
