// What a save killed half-way left behind goes at the next start, unless a
// running game holds the name it was saved under; nothing else goes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFileTestFolder.h"

namespace morglub {
namespace {

using testing::TestFolder;

TEST(AbandonedTemporaryFiles, GoUnlessTheirNameIsHeldElsewhere) {
  TestFolder folder;
  for (const char* name : {".BOB.FIL.a1B2c3", ".ARTICAL.FIL.Zz9aaa", ".carl.fil.000000", ".HELD.FIL.q1w2e3",
                           ".BOB.FIL.lock", ".BOB.FIL.abc12", ".BOB.FIL.abc1234", ".BOB.TXT.a1b2c3", "BOB.FIL.a1b2c3",
                           ".BOB.FIL.a1-2c3", "keep.txt"}) {
    folder.Write(name, "x");
  }
  DiskFolder other(folder.Path());  // another running game, playing HELD
  ASSERT_TRUE(other.HoldName("HELD.FIL"));

  folder.Disk().RemoveAbandonedTemporaryFiles();

  EXPECT_EQ(folder.Names(), (std::set<std::string>{".HELD.FIL.q1w2e3", ".HELD.FIL.lock", ".BOB.FIL.lock",
                                                   ".BOB.FIL.abc12", ".BOB.FIL.abc1234", ".BOB.TXT.a1b2c3",
                                                   "BOB.FIL.a1b2c3", ".BOB.FIL.a1-2c3", "keep.txt"}));
}

}  // namespace
}  // namespace morglub
