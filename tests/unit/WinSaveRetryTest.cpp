// A won game whose save fails is not lost at once: the score card says why,
// a key tries again and Esc gives the win up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

// A game saved after the walk out through the gate: loading it wins again.
std::string WonGame() {
  std::ifstream in(std::string(MORGLUB_TEST_SOURCE_DIR) + "/e2e/end-won-again-mono/game/TESTER.FIL", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Case {
  const char* name;
  int failures;
  const char* keys;  // at the card, after each failure
  bool saved;
};

class WinWhoseSaveFails : public ::testing::TestWithParam<Case> {};

TEST_P(WinWhoseSaveFails, IsOfferedAnotherTry) {
  const Case& c = GetParam();
  testing::WholeGame game;
  game.folder.files["TESTER.FIL"] = WonGame();
  ASSERT_FALSE(game.folder.files["TESTER.FIL"].empty());
  game.folder.faults.write["TESTER.FIL"] = c.failures;

  game.Play(std::string("type TESTER\npress ENTER\nscreen\n") + c.keys + "screen\n");

  EXPECT_EQ(game.folder.files.count("TESTER.FIL"), c.saved ? 1u : 0u);
  const std::string screens = game.ScreenText();
  EXPECT_NE(screens.find("THE GAME COULD NOT BE SAVED: NO SPACE LEFT ON DEVICE"), std::string::npos) << screens;
  EXPECT_NE(screens.find("PRESS A KEY TO TRY AGAIN, ESC TO GIVE UP THE WIN"), std::string::npos) << screens;
  EXPECT_EQ(screens.find("THE GAME IS SAVED") != std::string::npos, c.saved) << screens;
}

INSTANTIATE_TEST_SUITE_P(
    Tries, WinWhoseSaveFails,
    ::testing::Values(Case{"SavedOnTheSecondTry", 1, "press ENTER\n", true},
                      Case{"SavedOnTheThirdTry", 2, "press ENTER\npress ENTER\n", true},
                      Case{"GivenUp", testing::MemoryFolder::kAlways, "press ENTER\npress ESC\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morglub
