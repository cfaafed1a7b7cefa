// Where the game keeps its files by default, and making that folder.
#include <gtest/gtest.h>

#include "GameFileTestFolder.h"
#include "console/RunTimeFailure.h"
#include "platform/DataFolder.h"

namespace morglub::testing {
namespace {

// Each case gives the XDG_DATA_HOME and HOME values as C strings, with nullptr for an unset
// variable. folder is nullopt when no game folder can be derived.
struct FolderCase {
  const char* what;
  const char* xdgDataHome;
  const char* home;
  std::optional<std::filesystem::path> folder;
};

class DefaultGameFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DefaultGameFolderTest, FollowsTheUsersDataFolder) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(DefaultGameFolder(c.xdgDataHome, c.home), c.folder);
}

// An absolute XDG data folder gets "morglub" added. Otherwise an absolute HOME gets
// ".local/share/morglub". An empty or relative XDG value is passed over, and a relative or missing
// HOME gives no folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultGameFolderTest,
    ::testing::Values(FolderCase{"XdgDataHome", "/data", "/home/ann", "/data/morglub"},
                      FolderCase{"HomeWithoutXdg", nullptr, "/home/ann", "/home/ann/.local/share/morglub"},
                      FolderCase{"EmptyXdgIsUnset", "", "/home/ann", "/home/ann/.local/share/morglub"},
                      FolderCase{"RelativeXdgIsIgnored", "data", "/home/ann", "/home/ann/.local/share/morglub"},
                      FolderCase{"RelativeHomeIsNoHome", nullptr, "ann", std::nullopt},
                      FolderCase{"NeitherKnown", nullptr, nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

// Makes the nested folders, keeps the contents of one that already exists, and throws
// RunTimeFailure when the path runs through a regular file.
TEST(MakeGameFolder, MakesTheFolderAndThoseAboveOnlyWhenMissing) {
  TestFolder top;
  const auto folder = top / "share" / "morglub";
  MakeGameFolder(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  top.Write("share/morglub/KEEP.FIL", "kept");
  MakeGameFolder(folder);  // already there: nothing changes
  EXPECT_EQ(top.Read("share/morglub/KEEP.FIL"), "kept");
  top.Write("FILE", "a file where a folder would go");
  EXPECT_THROW(MakeGameFolder(top / "FILE" / "morglub"), RunTimeFailure);
}

}  // namespace
}  // namespace morglub::testing
