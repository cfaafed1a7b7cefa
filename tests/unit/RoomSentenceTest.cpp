// The sentence a blind player hears on entering each of the rooms: the
// room's name as the screen shows it, and the ways out a player finds by
// walking into every wall cell and onto every stair and pole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/Narrator.h"
#include "unit/RoomEntryFixture.h"
#include "world/RoomTable.h"

namespace morglub {
namespace {

using testing::RoomEntryFixture;

struct Sentences : SpeechOut {
  std::vector<std::string> said;
  void Speak(std::string_view sentence) override { said.emplace_back(sentence); }
};

struct Texts : TextListener {
  std::string all;
  void TextWritten(int, int, std::string_view text) override { all += std::string(text) + "\n"; }
};

struct Walk {
  bool left = false;    // into another room
  bool locked = false;  // the game said so
};

constexpr testing::Thing kCandle{2, "CANDLE", 161, "LIT"};

// One step from (row, col) in a freshly entered room, carrying both lights:
// a dark staircase is a way out for a player who brings the right one.
Walk StepInto(const std::string& room, int row, int col, int rowStep, int colStep) {
  RoomEntryFixture f;
  f.PutObject(kCandle, Location::Carried());
  f.PutObject(testing::kLamp, Location::Carried());
  f.Enter(room);
  Texts texts;
  f.console.SetTextListener(&texts);
  f.game.player.prevRow = row;
  f.game.player.prevCol = col;
  f.game.player.row = row + rowStep;
  f.game.player.col = col + colStep;
  Walk walk;
  StepPlayer(f.game);
  // A room change, not an ending.
  if (f.game.outcome.Pending()) walk.left = !f.game.outcome.Take().has_value();
  walk.locked = texts.all.find("IT IS LOCKED") != std::string::npos;
  f.console.SetTextListener(nullptr);
  return walk;
}

// The ways out found by walking, in the order the sentence names them.
std::vector<std::string> WalkedWaysOut(const std::string& room) {
  struct SideWalk {
    const char* name;
    int row, col, rowStep, colStep;  // the first cell walked from, and the step
    int rowAlong, colAlong;          // the next cell along the wall
    int cells;
  };
  const SideWalk sides[] = {
      {"NORTH", 1, 1, -1, 0, 0, 1, kGridCols},
      {"SOUTH", kGridRows, 1, 1, 0, 0, 1, kGridCols},
      {"EAST", 1, kGridCols, 0, 1, 1, 0, kGridRows},
      {"WEST", 1, 1, 0, -1, 1, 0, kGridRows},
  };
  std::vector<std::string> ways;
  for (const SideWalk& side : sides) {
    bool open = false;
    bool locked = false;
    for (int i = 0; i < side.cells; ++i) {
      const Walk walk = StepInto(room, side.row + i * side.rowAlong, side.col + i * side.colAlong, side.rowStep, side.colStep);
      open = open || walk.left;
      locked = locked || walk.locked;
    }
    if (open) {
      ways.emplace_back(side.name);
    } else if (locked) {
      ways.push_back(std::string("LOCKED DOOR ") + side.name);
    }
  }
  // Stairs and the pole: the cells drawn with their letters, stepped onto.
  RoomEntryFixture f;
  f.Enter(room);
  for (const auto& [letter, name] : {std::pair{'U', "STAIRS UP"}, std::pair{'D', "STAIRS DOWN"}, std::pair{'P', "POLE DOWN"}}) {
    bool found = false;
    for (int row = 1; row <= kGridRows && !found; ++row) {
      for (int col = 1; col <= kGridCols && !found; ++col) {
        if (f.GridCell(row, col).code != static_cast<std::uint8_t>(letter)) continue;
        const int from = col > 1 ? col - 1 : col + 1;
        found = StepInto(room, row, from, 0, col - from).left;
      }
    }
    if (found) ways.emplace_back(name);
  }
  return ways;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

class RoomSentenceTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RoomSentenceTest, NamesTheRoomAndTheWaysOutFoundByWalking) {
  const std::string room = GetParam();
  RoomEntryFixture f;
  Sentences speech;
  Narrator narrator(f.game, {&speech});
  f.console.AddTextListener(&narrator);
  f.game.narration = &narrator;
  f.Enter(room);
  // The room is told after the line the game shows while it draws.
  ASSERT_EQ(speech.said.size(), 2u);
  EXPECT_EQ(speech.said.front(), "reading room information");
  const std::string& sentence = speech.said.back();
  const std::string shownName = f.SideListLine(1);
  EXPECT_EQ(sentence.substr(0, shownName.size() + 1), shownName + ".") << sentence;
  const std::vector<std::string> ways = WalkedWaysOut(room);
  const std::string expectedEnd = ways.empty() ? " NO WAY OUT." : " WAYS OUT: " + Joined(ways) + ".";
  ASSERT_GE(sentence.size(), expectedEnd.size()) << sentence;
  EXPECT_EQ(sentence.substr(sentence.size() - expectedEnd.size()), expectedEnd) << sentence;
}

std::vector<std::string> EveryRoom() {
  std::vector<std::string> codes;
  for (const RoomRecord& record : AllRooms()) codes.push_back(record.code);
  return codes;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomSentenceTest, ::testing::ValuesIn(EveryRoom()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace morglub
