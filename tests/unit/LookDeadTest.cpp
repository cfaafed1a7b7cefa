// LOOK DEAD typed on the command line after the things that change its
// answer: a kill in the room, and a hiding place emptied by GET.
#include <gtest/gtest.h>

#include <string>

#include "RoomEntryFixture.h"
#include "creatures/Deaths.h"

namespace morglub::testing {
namespace {

// The VAMPIRE killed with the STAKE carried keeps it in its heart; LOOK DEAD
// then tells of the STAKE, here and in the next room without a body.
TEST(LookDeadTest, AfterTheVampiresDeathTheStakeIsSeen) {
  RoomEntryFixture f;
  f.PutObject(kStake, Location::Carried());
  f.PutCreature(kVampire, "T4", 1, 1);
  f.Enter("T4");
  EXPECT_EQ(f.TypeLineLogged("LOOK DEAD"), "0.000 21 3 YOU SEE A \n") << "no body met yet";

  f.game.player.row = f.game.creature.row = 5;
  f.game.player.col = f.game.creature.col = 10;
  f.game.creature.index = kVampire.number;
  f.game.creature.name = kVampire.name;
  f.game.creature.glyph = kVampire.glyph;
  KillCreature(f.game);
  EXPECT_EQ(f.TypeLineLogged("LOOK DEAD VAMPIRE"), "0.000 21 3 YOU SEE A WOODEN STAKE\n");

  f.Enter("T5");
  EXPECT_EQ(f.TypeLineLogged("LOOK DEAD"), "0.000 21 3 YOU SEE A WOODEN STAKE\n");
}

// Once the thing of the room's first hiding place is taken, LOOK DEAD sees a
// dead creature there, body or none.
TEST(LookDeadTest, AnEmptiedFirstHidingPlaceShowsADeadCreature) {
  RoomEntryFixture f;
  f.PutObject(kKnife, Location::In("G2"), 6, 3);  // on the entrance hall's table
  f.Enter("G2");
  f.game.player.row = 7;
  f.game.player.col = 3;
  EXPECT_EQ(f.TypeLineLogged("LOOK DEAD"), "0.000 21 3 YOU SEE A \n");
  ASSERT_EQ(f.TypeLineLogged("GET KNIFE"), "0.000 21 3 OK\n");
  EXPECT_EQ(f.TypeLineLogged("LOOK DEAD"), "0.000 21 3 YOU SEE A DEAD CREATUER\n");
}

}  // namespace
}  // namespace morglub::testing
