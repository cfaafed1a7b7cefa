// A damaged game file that start-up leaves in the game folder is moved aside
// before the new game's SAVE takes its name, never over an older one, and
// the player is told where it went.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

const std::string kDamaged = "NOT A GAME\r\n";

struct Case {
  const char* name;
  std::map<std::string, std::string> olderCopies;
  const char* movedTo;
};

class DamagedFileBeforeSave : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFileBeforeSave, IsMovedAsideAndTold) {
  const Case& c = GetParam();
  testing::WholeGame game;
  game.folder.files = c.olderCopies;
  game.folder.files["TESTER.FIL"] = kDamaged;

  game.Play("type TESTER\npress ENTER\npress ENTER\nidle 300\ntype SAVE\npress ENTER\n");

  ASSERT_EQ(game.folder.files.count(c.movedTo), 1u);
  EXPECT_EQ(game.folder.files.at(c.movedTo), kDamaged);
  for (const auto& [name, text] : c.olderCopies) EXPECT_EQ(game.folder.files.at(name), text) << name;
  ASSERT_EQ(game.folder.files.count("TESTER.FIL"), 1u);
  EXPECT_TRUE(IsGameFileText(game.folder.files.at("TESTER.FIL"), "TESTER.FIL"));
  EXPECT_NE(game.messages.str().find("YOUR DAMAGED GAME FILE IS KEPT AS " + std::string(c.movedTo)),
            std::string::npos)
      << game.messages.str();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DamagedFileBeforeSave,
    ::testing::Values(Case{"Alone", {}, "TESTER.FIL.damaged"},
                      Case{"AfterAnOlderCopy", {{"TESTER.FIL.damaged", "older"}}, "TESTER.FIL.damaged.1"},
                      Case{"AfterTwoOlderCopies",
                           {{"TESTER.FIL.damaged", "older"}, {"TESTER.FIL.damaged.1", "old"}},
                           "TESTER.FIL.damaged.2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morglub
