// A player who leaves (the terminal hangs up, the window closes) while his
// game is in play has it saved exactly as SAVE would have saved it there;
// before play begins nothing is written and a loaded game stays on disk.
#include <gtest/gtest.h>

#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

using testing::WholeGame;

const std::string kLoaded = "type TESTER\npress ENTER\n";
const std::string kNewPlayer = "type NEWBIE\npress ENTER\nidle 300\n";

struct InPlay {
  const char* name;
  std::string script;  // up to the moment he leaves
  const char* file;
};

class PlayerLeavesInPlay : public ::testing::TestWithParam<InPlay> {};

TEST_P(PlayerLeavesInPlay, HasHisGameSavedAsSaveWould) {
  const InPlay& c = GetParam();
  WholeGame saving;
  saving.folder.files["TESTER.FIL"] = testing::SavedGameText();
  saving.Play(c.script + "type SAVE\npress ENTER\n");
  ASSERT_EQ(saving.folder.files.count(c.file), 1u) << "SAVE wrote nothing";

  WholeGame leaving;
  leaving.folder.files["TESTER.FIL"] = testing::SavedGameText();
  EXPECT_TRUE(leaving.Play(c.script, WholeGame::AtTheEnd::PlayerLeaves));

  ASSERT_EQ(leaving.folder.files.count(c.file), 1u) << "the game was lost";
  EXPECT_EQ(leaving.folder.files.at(c.file), saving.folder.files.at(c.file));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PlayerLeavesInPlay,
    ::testing::Values(InPlay{"AsTheFirstRoomIsShown", kLoaded, "TESTER.FIL"},
                      InPlay{"MidWalk", kLoaded + "press RIGHT 3\npress DOWN 2\n", "TESTER.FIL"},
                      InPlay{"AfterBumpingIntoAWall", kLoaded + "press UP 6\n", "TESTER.FIL"},
                      InPlay{"NewPlayerMidWalk", kNewPlayer + "press LEFT 4\n", "NEWBIE.FIL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerLeaves, AtTheNamePromptWritesNothingAndKeepsTheLoadedGame) {
  WholeGame game;
  const std::string saved = testing::SavedGameText();
  game.folder.files["TESTER.FIL"] = saved;

  EXPECT_TRUE(game.Play("type TEST\n", WholeGame::AtTheEnd::PlayerLeaves));

  EXPECT_EQ(game.folder.files, (std::map<std::string, std::string>{{"TESTER.FIL", saved}}));
}

// A game that is over is not saved again, nor is a lost one.
TEST(PlayerLeaves, AfterQuitSavesNothing) {
  WholeGame game;
  game.folder.files["TESTER.FIL"] = testing::SavedGameText();
  game.Play(kLoaded + "type QUIT\npress ENTER\nidle 5\n", WholeGame::AtTheEnd::PlayerLeaves);
  EXPECT_EQ(game.folder.files.count("TESTER.FIL"), 0u);
}

}  // namespace
}  // namespace morglub
