// Renaming in the game folder on disk never replaces what stands under the
// new name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFileTestFolder.h"
#include "console/RunTimeFailure.h"

namespace morglub {
namespace {

using testing::TestFolder;

TEST(DiskFolderRename, TakesAFreeNameAndNeverAnotherFilesName) {
  TestFolder folder;
  folder.Write("A.FIL", "first");
  folder.Write("TAKEN", "older");

  EXPECT_FALSE(folder.Disk().RenameWithoutReplacing("A.FIL", "TAKEN"));
  EXPECT_EQ(folder.Read("A.FIL"), "first");
  EXPECT_EQ(folder.Read("TAKEN"), "older");

  EXPECT_TRUE(folder.Disk().RenameWithoutReplacing("A.FIL", "FREE"));
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"FREE", "TAKEN"}));
  EXPECT_EQ(folder.Read("FREE"), "first");

  EXPECT_THROW(folder.Disk().RenameWithoutReplacing("A.FIL", "OTHER"), RunTimeFailure);
}

}  // namespace
}  // namespace morglub
