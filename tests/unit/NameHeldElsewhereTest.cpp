// One game per name at a time: a name that another running game holds is
// refused on the name page, which asks for another name.
#include <gtest/gtest.h>

#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

const char* const kRefusal = "THIS GAME IS BEING PLAYED ELSEWHERE";

TEST(NameHeldElsewhere, IsRefusedAndAnotherNamePlays) {
  testing::WholeGame game;
  const std::string saved = testing::SavedGameText();
  game.folder.files["TESTER.FIL"] = saved;
  game.folder.heldElsewhere = {"TESTER.FIL"};

  game.Play("type TESTER\npress ENTER\nscreen\ntype BOB\npress ENTER\nidle 300\ntype SAVE\npress ENTER\n");

  EXPECT_NE(game.ScreenText().find(kRefusal), std::string::npos) << game.ScreenText();
  EXPECT_EQ(game.folder.files.at("TESTER.FIL"), saved);  // neither continued nor deleted
  EXPECT_EQ(game.folder.files.count("BOB.FIL"), 1u);
}

}  // namespace
}  // namespace morglub
