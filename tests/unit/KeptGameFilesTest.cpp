// A saved game that this run could not find, open, read or delete is never
// deleted by the clean-up at start, and the screen says it was kept.
#include <gtest/gtest.h>

#include <string>

#include "WholeGameFixture.h"

namespace morglub {
namespace {

using testing::MemoryFolder;

struct FileFault {
  const char* name;
  const char* storedAs;  // the player's file, as it stands in the folder
  void (*plant)(MemoryFolder::Faults& faults, const std::string& file, int times);
};

const FileFault kFaults[] = {
    {"Open", "TESTER.FIL", [](auto& faults, const auto& file, int times) { faults.open[file] = times; }},
    {"Read", "TESTER.FIL", [](auto& faults, const auto& file, int times) { faults.read[file] = times; }},
    // Only a file in other letter case needs the listing to be found.
    {"List", "tester.fil", [](auto& faults, const auto&, int times) { faults.list = times; }},
    {"Delete", "TESTER.FIL", [](auto& faults, const auto& file, int times) { faults.remove[file] = times; }},
};

struct Case {
  FileFault fault;
  int times;
};

class KeptGameFile : public ::testing::TestWithParam<Case> {};

TEST_P(KeptGameFile, StaysAndTheScreenSaysSo) {
  const Case& c = GetParam();
  testing::WholeGame game;
  const std::string saved = testing::SavedGameText();
  game.folder.files[c.fault.storedAs] = saved;
  game.folder.files["OTHER.FIL"] = saved;  // another player's game goes as always
  c.fault.plant(game.folder.faults, c.fault.storedAs, c.times);

  game.Play("type TESTER\npress ENTER\nscreen\npress ESC\nscreen\npress ESC\nscreen\n");

  ASSERT_EQ(game.folder.files.count(c.fault.storedAs), 1u) << "the saved game was deleted";
  EXPECT_EQ(game.folder.files.at(c.fault.storedAs), saved);
  EXPECT_EQ(game.folder.files.count("OTHER.FIL"), c.fault.name == std::string("List") && c.times < 0 ? 1u : 0u);
  const std::string screens = game.ScreenText();
  EXPECT_NE(screens.find("THESE FILES ARE KEPT IN THE GAME FOLDER:"), std::string::npos) << screens;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, KeptGameFile,
    ::testing::Values(Case{kFaults[0], 1}, Case{kFaults[0], MemoryFolder::kAlways}, Case{kFaults[1], 1},
                      Case{kFaults[1], MemoryFolder::kAlways}, Case{kFaults[2], 1},
                      Case{kFaults[2], MemoryFolder::kAlways}, Case{kFaults[3], 1},
                      Case{kFaults[3], MemoryFolder::kAlways}),
    [](const auto& info) {
      return std::string(info.param.fault.name) + (info.param.times < 0 ? "FailsAlways" : "FailsOnce");
    });

}  // namespace
}  // namespace morglub
