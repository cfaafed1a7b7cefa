// A game folder that cannot be written: the new game the screen promises is
// played from memory, and SAVE says on the message lines why it fails.
#include <gtest/gtest.h>

#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

TEST(UnwritableFolder, PlaysTheNewGameFromMemoryAndSaveSaysWhyItFails) {
  testing::WholeGame game;
  game.folder.writeFailure = "No space left on device";

  game.Play("type NEWBIE\npress ENTER\nidle 300\nscreen\ntype SAVE\npress ENTER\nscreen\n");

  const std::string screens = game.ScreenText();
  EXPECT_NE(screens.find("COURT YARD"), std::string::npos) << screens;
  const std::string messages = game.messages.str();
  EXPECT_NE(messages.find("THE GAME COULD NOT BE SAVED:"), std::string::npos) << messages;
  EXPECT_NE(messages.find("NO SPACE LEFT ON DEVICE"), std::string::npos) << messages;
  EXPECT_TRUE(game.folder.files.empty());
}

}  // namespace
}  // namespace morglub
