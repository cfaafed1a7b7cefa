// The command line driven key by key, as the main loop hands keys on, with
// every text the game writes recorded with its place and game time.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "RoomEntryFixture.h"
#include "commands/TypedCommand.h"
#include "console/Platform.h"
#include "state/RoomOutcome.h"

namespace morglub::testing {
namespace {

// The echo area starts here and spans kLongestCommand + 1 cells, as the random-key test checks.
constexpr int kEchoRow = 20;
constexpr int kEchoCol = 22;
constexpr std::uint8_t kTableGlyph = 222;  // the entrance hall's table cell (6,3)
// The attribute the entrance hall's grid cells keep. LOOK must leave the table cell in it.
constexpr int kEntranceHallColor = 2;

// One recorded write: the game time of the call, where it started, and the text exactly as passed.
struct Write {
  double time;
  int row;
  int col;
  std::string text;
};

// Stamps every console text write with the clock's time at that call. Tests can then tell what was
// shown, where, and for how long.
class Recorder : public TextListener {
 public:
  // Holds a reference, so the clock must outlive the recorder. The fixture declares f before
  // recorder, which keeps that order.
  explicit Recorder(const Clock& clock) : clock_(clock) {}
  void TextWritten(int row, int col, std::string_view text) override {
    writes.push_back({clock_.Now(), row, col, std::string(text)});
  }
  // The first write that starts at (row, col), or nullptr.
  const Write* At(int row, int col) const {
    for (const Write& write : writes) {
      if (write.row == row && write.col == col) return &write;
    }
    return nullptr;
  }
  // True only when one single write had exactly this text. Text split across several writes does
  // not match.
  bool Wrote(std::string_view text) const {
    for (const Write& write : writes) {
      if (write.text == text) return true;
    }
    return false;
  }
  // Public so that tests can clear it between steps. It grows with every write until cleared.
  std::vector<Write> writes;

 private:
  const Clock& clock_;
};

// Each test gets a fresh room-entry fixture whose console reports text to the recorder from
// construction on.
class CommandLineTest : public ::testing::Test {
 protected:
  CommandLineTest() { f.console.SetTextListener(&recorder); }

  // The entrance hall, the player standing at (row, col).
  void EnterHall(int row, int col) {
    f.Enter("G2");
    f.game.player.row = row;
    f.game.player.col = col;
    // Clearing after entering drops the room's own drawing, so only writes caused by the test's
    // keys remain.
    recorder.writes.clear();
  }
  double Now() const { return f.clock.Now(); }

  RoomEntryFixture f;
  Recorder recorder{f.clock};
};

// ---- The line itself ----

TEST_F(CommandLineTest, EveryByteAKeyCanGiveIsEchoedAndKept) {
  EnterHall(9, 10);
  std::string all;
  // Every byte except Enter and Backspace, which edit the line rather than type into it: 254
  // codes.
  for (int code = 0; code < 256; ++code) {
    if (code != ascii::kEnter && code != ascii::kBackspace) all += static_cast<char>(code);
  }
  // The codes are sent in chunks of the longest command, so each chunk fills the line exactly.
  for (std::size_t start = 0; start < all.size(); start += kLongestCommand) {
    const std::string chunk = all.substr(start, kLongestCommand);
    // TypeKeys sends the keys one by one without Enter. The chunk must then be both the line's
    // text and the echo cells, byte for byte.
    f.TypeKeys(chunk);
    EXPECT_EQ(f.game.typed.text, chunk);
    EXPECT_EQ(f.game.typed.length, static_cast<int>(chunk.size()));
    EXPECT_EQ(f.ScreenText(kEchoRow, kEchoCol, static_cast<int>(chunk.size())), chunk);
    // Backspace takes every one of them off the line and the screen again.
    for (std::size_t i = 0; i < chunk.size(); ++i) ReadCommandKey(f.game, ascii::kBackspace);
    EXPECT_EQ(f.game.typed.text, "");
    // One cell past the longest command is checked too, so nothing is left just beyond the line's
    // end.
    EXPECT_EQ(f.ScreenText(kEchoRow, kEchoCol, kLongestCommand + 1), std::string(kLongestCommand + 1, ' '));
  }
}

// Keys at random, Backspace often, Enter never (the verbs write elsewhere by
// design): the line stays in step with its length and with the screen, and
// nothing is written but the echo cells of row 20.
TEST_F(CommandLineTest, RandomKeysStayOnTheEchoCells) {
  EnterHall(9, 10);
  // A fixed seed gives the same key sequence on every run.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int n = 0; n < 20000; ++n) {
    int key = byte(random);
    // Any value divisible by 3 becomes Backspace. Enter is skipped because it would run a verb
    // that writes elsewhere.
    if (key % 3 == 0) key = ascii::kBackspace;
    if (key == ascii::kEnter) continue;
    ReadCommandKey(f.game, static_cast<std::uint8_t>(key));
    const TypedLine& typed = f.game.typed;
    // After each key, the length stays at most kLongestCommand, matches the text's size, and the
    // echo cells show the text.
    ASSERT_LE(typed.length, kLongestCommand);
    ASSERT_EQ(typed.length, static_cast<int>(typed.text.size()));
    ASSERT_EQ(f.ScreenText(kEchoRow, kEchoCol, typed.length), typed.text);
  }
  // Each write must sit on the echo row and end no further right than kEchoCol + kLongestCommand,
  // the spare cell included. For example, a write of kLongestCommand + 1 characters at kEchoCol
  // ends exactly at the limit.
  for (const Write& write : recorder.writes) {
    ASSERT_EQ(write.row, kEchoRow);
    ASSERT_GE(write.col, kEchoCol);
    ASSERT_LE(write.col + static_cast<int>(write.text.size()) - 1, kEchoCol + kLongestCommand);
  }
}

TEST_F(CommandLineTest, LowerCaseNamesNoVerb) {
  // The knife lies at the table's grid cell (6, 3) with the player beside it, so any GET that was
  // understood would take it.
  f.PutObject(kKnife, Location::In("G2"), 6, 3);
  EnterHall(7, 3);
  for (const char* line : {"help", "inventory", "look table", "get knife", "quit"}) {
    recorder.writes.clear();
    f.TypeLine(line);
    ASSERT_NE(recorder.At(21, 3), nullptr) << line;
    EXPECT_EQ(recorder.At(21, 3)->text, "I do not understand") << line;
  }
  EXPECT_EQ(f.game.lasting.objects[kKnife.number].location, Location::In("G2"));
}

TEST_F(CommandLineTest, QuitAndSaveEndTheGameWithTheLineAsTyped) {
  EnterHall(9, 10);
  struct Case {
    const char* line;
    Ending ending;
  };
  // SAVE with a trailing space and SAVEGAME both count as saving. In every case the typed line is
  // left as it was.
  for (const Case& c : {Case{"QUIT", Ending::Quit}, Case{"SAVE ", Ending::Saved}, Case{"SAVEGAME", Ending::Saved}}) {
    SCOPED_TRACE(c.line);
    // Reset before each case, since the previous case leaves its text on the line.
    f.game.typed = TypedLine{};
    EXPECT_EQ(EndingOf(f.game, [&] { f.TypeLine(c.line); }), c.ending);
    EXPECT_EQ(f.game.typed.text, c.line);
  }
}

// ---- HELP ----

TEST_F(CommandLineTest, HelpListsTheKeysForTwoSecondsThenBlanksThemAndTheLine) {
  EnterHall(9, 10);
  const double start = Now();
  f.TypeLine("HELP");
  // The ten key names, one per row from row 6 at column 25, each padded to 13 characters.
  const std::vector<std::string> lines = {"F 1 HELP     ", "F 2 INVENTORY", "F 3 GET      ", "F 4 DROP     ",
                                          "F 5 LOOK     ", "F 6 WALLS    ", "F 7 UNWRLD US", "F 8 UNWRLD US",
                                          "F 9 SAVE     ", "F10 QUIT     "};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Write* write = recorder.At(6 + static_cast<int>(i), 25);
    ASSERT_NE(write, nullptr) << i;
    EXPECT_EQ(write->text, lines[i]);
    // All ten are written at the start time. The clock is virtual, so Now() afterwards is exactly
    // start + 2.
    EXPECT_EQ(write->time, start);
  }
  EXPECT_DOUBLE_EQ(Now(), start + 2);
  // The blanking is 14 cells wide, one more than the listed texts, over rows 6 to 15. The echo row
  // from column 3 is cleared as well, and the typed length is reset.
  for (int row = 6; row <= 15; ++row) EXPECT_EQ(f.ScreenText(row, 25, 14), std::string(14, ' ')) << row;
  EXPECT_EQ(f.ScreenText(kEchoRow, 3, 35), std::string(35, ' '));
  EXPECT_EQ(f.game.typed.length, 0);
}

// ---- INVENTORY ----

TEST_F(CommandLineTest, InventoryListsByDescendingGlyphAndTheOrderLastsUntilTheNextRoom) {
  f.PutObject(kLamp, Location::Carried());     // row 4, glyph 15
  f.PutObject(kDiamond, Location::Carried());  // row 5, glyph 4
  f.PutObject(kJar, Location::Carried());      // row 8, glyph 163
  EnterHall(9, 10);
  // On entry the room's table holds the carried glyphs in the order they were put, with blanks
  // filling the six slots.
  const std::array<std::uint8_t, 6> tableOrder{15, 4, 163, ' ', ' ', ' '};
  ASSERT_EQ(f.game.room.inventory, tableOrder);
  const double start = Now();
  // INV is enough to name the inventory verb.
  f.TypeLine("INV");

  // Items are listed by descending glyph: JAR 163, LAMP 15, DIAMOND 4, each numbered by its place.
  // The heading is at column 27 and the items at column 24.
  const std::vector<std::pair<int, std::string>> listed = {
      {10, "INVENTORY"}, {11, " 1 JAR          "}, {12, " 2 LAMP         "}, {13, " 3 DIAMOND      "}};
  for (const auto& [row, text] : listed) {
    const Write* write = recorder.At(row, row == 10 ? 27 : 24);
    ASSERT_NE(write, nullptr) << row;
    EXPECT_EQ(write->text, text);
  }
  EXPECT_EQ(recorder.At(14, 24), nullptr);  // free slots are blanked, not listed
  EXPECT_DOUBLE_EQ(Now(), start + 2);
  for (int row = 6; row <= 16; ++row) EXPECT_EQ(f.ScreenText(row, 24, 17), std::string(17, ' ')) << row;
  EXPECT_EQ(f.game.typed.length, 0);

  // Listing rewrites the table itself into the sorted order. Entering the room again rebuilds it
  // in the first order.
  EXPECT_EQ(f.game.room.inventory, (std::array<std::uint8_t, 6>{163, 15, 4, ' ', ' ', ' '}));
  EnterHall(9, 10);
  EXPECT_EQ(f.game.room.inventory, tableOrder);

  // Free slots between carried ones go to the end.
  f.game.room.inventory = {' ', 4, ' ', 163, ' ', 15};
  f.TypeLine("INVENTORY");
  EXPECT_EQ(f.game.room.inventory, (std::array<std::uint8_t, 6>{163, 15, 4, ' ', ' ', ' '}));
}

// ---- LOOK ----

TEST_F(CommandLineTest, LookAtFurnitureShowsTheHiddenObjectForOneSecond) {
  f.PutObject(kKnife, Location::In("G2"), 6, 3);
  EnterHall(7, 3);
  const double start = Now();
  f.TypeLine("LOOK TABLE");
  // The reply names what is hidden at the table's grid cell.
  ASSERT_NE(recorder.At(21, 3), nullptr);
  EXPECT_EQ(recorder.At(21, 3)->text, "YOU SEE A KNIFE");
  // Screen cell (8, 5) is grid cell (6, 3): the KNIFE, then the table again.
  std::vector<Write> onTable;
  // Screen cell (8, 5) is grid cell (6, 3) shifted by two rows and two columns.
  for (const Write& write : recorder.writes) {
    if (write.row == 8 && write.col == 5) onTable.push_back(write);
  }
  // Exactly two writes reach that cell: the knife at the start time and the table one second
  // later. Afterwards the grid keeps the hall's colour and the foreground is back to 7.
  ASSERT_EQ(onTable.size(), 2u);
  EXPECT_EQ(onTable[0].text, std::string(1, static_cast<char>(kKnife.glyph)));
  EXPECT_EQ(onTable[0].time, start);
  EXPECT_EQ(onTable[1].text, std::string(1, static_cast<char>(kTableGlyph)));
  EXPECT_EQ(onTable[1].time, start + 1);
  EXPECT_EQ(f.GridCell(6, 3).attribute, kEntranceHallColor);
  EXPECT_EQ(f.console.Foreground(), 7);
}

TEST_F(CommandLineTest, WhatLookSaysOfWhatItFinds) {
  struct Case {
    const char* line;
    const char* reply;
  };
  // The knife is carried and the lamp lies in another room, so each reply depends only on where
  // the named thing is.
  f.PutObject(kKnife, Location::Carried());
  f.PutObject(kLamp, Location::In("S1"), 2, 2);
  EnterHall(9, 10);  // no loose thing on the floor here
  // LOOK and SEARCH answer alike. Followed by two spaces, LOOK counts as looking at furniture with
  // nothing in it. LOOK alone, or run into its noun, asks where an empty name is.
  for (const Case& c : {Case{"LOOK KNIFE", "IT LOOKS SHARP"}, Case{"SEARCH KNIFE", "IT LOOKS SHARP"},
                        Case{"LOOK LAMP", "YOU DON'T HAVE IT!"}, Case{"LOOK TABLE", "YOU SEE NOTHING, I SEE NOTHING"},
                        Case{"LOOK  ", "YOU SEE NOTHING, I SEE NOTHING"}, Case{"LOOK", "WHERE IS THE "},
                        Case{"LOOKTABLE", "WHERE IS THE "}, Case{"LOOK ROSES", "WHERE IS THE ROSES"}}) {
    recorder.writes.clear();
    f.TypeLine(c.line);
    ASSERT_NE(recorder.At(21, 3), nullptr) << c.line;
    EXPECT_EQ(recorder.At(21, 3)->text, c.reply) << c.line;
  }
}

TEST_F(CommandLineTest, RosesOfTheGardenAreInBloom) {
  f.Enter("G6_1");
  recorder.writes.clear();
  f.TypeLine("LOOK AT THE ROSES");
  ASSERT_NE(recorder.At(21, 3), nullptr);
  EXPECT_EQ(recorder.At(21, 3)->text, "ROSES IN FULL BLOOM");
}

// ---- GET and DROP: what they leave in the game's tables ----

TEST_F(CommandLineTest, GetEmptiesTheHidingPlaceUntilTheFirstKillThenOnlyTheBodysPlace) {
  // Before any kill, taking the knife marks hiding place 0 as holding NOTHING.
  f.PutObject(kKnife, Location::In("G2"), 6, 3);
  EnterHall(7, 3);
  f.TypeLine("GET KNIFE");
  EXPECT_EQ(f.game.lasting.objects[kKnife.number].location, Location::Carried());
  EXPECT_EQ(f.game.room.hidingPlaces[0].content, "NOTHING");

  f.PutObject(kKnife, Location::In("G2"), 6, 3);
  EnterHall(7, 3);
  // After a won fight, with a body in hiding place 6, GET empties only that slot. Slot 0 keeps
  // naming the knife.
  f.game.creature.fightWon = true;
  f.game.room.hidingPlaces[6] = HidingPlace{"DEAD OGER", "LOCKET"};
  f.TypeLine("GET KNIFE");
  EXPECT_EQ(f.game.lasting.objects[kKnife.number].location, Location::Carried());
  EXPECT_EQ(f.game.room.hidingPlaces[0].content, "KNIFE");  // LOOK TABLE still finds it
  EXPECT_EQ(f.game.room.hidingPlaces[6].content, "NOTHING");
}

// The STAKE stays in the VAMPIRE's body while the body lies in the room; said
// any other way, or with the body elsewhere, it is an ordinary GET.
TEST_F(CommandLineTest, TheWoodenStakeStaysInTheDeadVampire) {
  // A reference into the lasting table, so it shows where the stake is after each case.
  const ObjectRow& stake = f.game.lasting.objects[kStake.number];
  struct Case {
    const char* bodyRoom;
    const char* line;
    const char* reply;
    Location stakeEndsIn;
  };
  // The stake is refused only for the exact words GET WOODEN STAKE with the body in the stake's
  // room, and it stays in G6_2. GET THE STAKE there, or the same words with the body in S1, take
  // it.
  for (const Case& c : {Case{"G6_2", "GET WOODEN STAKE", "vampire will be alive again!", Location::In("G6_2")},
                        Case{"G6_2", "GET THE STAKE", "OK", Location::Carried()},
                        Case{"S1", "GET WOODEN STAKE", "OK", Location::Carried()}}) {
    // Each case rebuilds the body, the stake and the room, so results from earlier cases do not
    // carry over.
    f.PutDeadCreature(kVampire, c.bodyRoom, 3, 10);
    f.PutObject(kStake, Location::In("G6_2"), 2, 5);  // in the hedge above the player
    f.Enter("G6_2");
    f.game.player.row = 3;
    f.game.player.col = 5;
    recorder.writes.clear();
    f.TypeLine(c.line);
    ASSERT_NE(recorder.At(21, 3), nullptr) << c.line;
    EXPECT_EQ(recorder.At(21, 3)->text, c.reply) << c.line << " with the body in " << c.bodyRoom;
    EXPECT_EQ(stake.location, c.stakeEndsIn) << c.line << " with the body in " << c.bodyRoom;
  }
}

TEST_F(CommandLineTest, DropPutsTheObjectOnTheCellToTheRight) {
  f.PutObject(kKnife, Location::Carried());
  EnterHall(9, 5);
  // Dropped from (9, 5), the knife lands at (9, 6). Its object row, the room grid and the console
  // cell all show it there, and the room no longer counts it as carried.
  f.TypeLine("DROP THE KNIFE");
  const ObjectRow& knife = f.game.lasting.objects[kKnife.number];
  EXPECT_EQ(knife.location, Location::In("G2"));
  EXPECT_EQ(knife.row, 9);
  EXPECT_EQ(knife.col, 6);
  EXPECT_EQ(f.game.room.roomGrid[9][6], kKnife.glyph);
  EXPECT_EQ(f.GridCell(9, 6).code, kKnife.glyph);
  EXPECT_FALSE(f.game.room.Carries(static_cast<std::uint8_t>(kKnife.glyph)));
  ASSERT_NE(recorder.At(21, 3), nullptr);
  EXPECT_EQ(recorder.At(21, 3)->text, "DONE");
}

}  // namespace
}  // namespace morglub::testing
