/*
 * Tests the game file. SaveObjects writes a header line and thirty object rows as comma-separated
 * CR LF text, and LoadObjects reads that text back and rebuilds the creature slots. Every damaged
 * file is refused with a message naming the bad line, and the state passed in stays as it was. A
 * played game, built from a seeded shuffle and hand edits, gives the text that most tests split
 * with SplitCrLf, change a line or field in, and rejoin with JoinCrLf. Further tests cover the
 * reader's limits, file permissions, missing or oversized files, and saves that either replace the
 * old file whole or leave it untouched.
 */
#include "objects/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "GameFileTestFolder.h"
#include "console/RunTimeFailure.h"
#include "state/Random.h"
#include "objects/GameFileFormat.h"
#include "objects/Shuffle.h"

namespace morglub {
namespace {

using testing::TestFolder;
using Lines = std::vector<std::string>;

// The row that is found is dereferenced unchecked, so the name must be in the table.
ObjectRow& RowNamed(ObjectTable& table, const std::string& name) {
  return *std::find_if(table.begin(), table.end(), [&](const ObjectRow& row) { return row.name == name; });
}

ObjectTable ShuffledWithSeed(std::uint32_t seed) {
  Random random(seed);
  return ShuffledObjectTable([&random] { return random.Next(); });
}

// A game well under way: things carried and used up, creatures dead, the
// TRIBBLE gone to the U-world, a score below zero.
LastingState PlayedGame() {
  LastingState state;
  // The header fields, in the order the damage cases edit them: score -250, entry row 4, entry
  // column 17, current room S9, jar flag 1, then 0, then sword state 3.
  state.header = GameHeader{-250, 4, 17, "S9", 1, 0, 3};
  state.objects = ShuffledWithSeed(7);
  ObjectTable& objects = state.objects;
  // Row 1 is the KNIFE. Carried at 0,0, it is saved with the location MAN.
  objects[1].location = Location::Carried();
  objects[1].row = objects[1].col = 0;
  // The VAMPIRE row is rebuilt as dead at 5,6, keeping its home room and location, so its saved
  // name reads "DEAD VAMPIRE".
  objects[object::kVampire] = ObjectRow{"VAMPIRE", 118, 12, "WOODEN STAKE", objects[object::kVampire].homeRoom,
                                        objects[object::kVampire].location, 5, 6, true};
  // The used-up stake keeps the VAMPIRE's position.
  objects[object::kStake].location = Location::UsedUp();
  objects[object::kStake].row = 5;
  objects[object::kStake].col = 6;
  // The dead MONSTER still keeps its slot once the slots are rebuilt.
  objects[object::kMonster].dead = true;
  // In the U-world the TRIBBLE takes no creature slot, which leaves the tenth slot untouched on
  // load.
  objects[object::kTribble].location = Location::Underworld();
  objects[object::kWheat].location = Location::UsedUp();
  // The slots are rebuilt so the state matches what loading this game would produce.
  RebuildCreatureSlots(state.objects, state.creatureSlots);
  return state;
}

// Keeps only lines that end in CR LF. A lone LF does not split, and text after the last CR LF is
// dropped, so "a\r\nb" gives just {"a"}.
Lines SplitCrLf(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// Ends every line, the last too, with CR LF, so joining the split of a text that ends in CR LF
// gives that text back.
std::string JoinCrLf(const Lines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Fields are split at every comma: none of the texts used here holds one.
std::string WithField(const std::string& line, std::size_t index, const std::string& value) {
  // getline gives no trailing empty field, so a line ending in a comma would lose it when
  // rejoined.
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  // at() throws std::out_of_range for an index past the last field.
  fields.at(index) = value;
  std::string out;
  // Fields are rejoined with commas and nothing is quoted, so a text value must carry its own
  // quotation marks, as the callers give them.
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

class GameFileTest : public ::testing::Test {
 protected:
  // The edits below expect the saved game's 31 CR LF lines.
  void SetUp() override { ASSERT_EQ(SplitCrLf(playedText_).size(), 31u); }

  TestFolder folder_;
  const LastingState played_ = PlayedGame();
  // played_ is declared before playedText_, so it is built first and the text is formatted from
  // the finished game.
  const std::string playedText_ = FormatGameFile(played_.header, played_.objects);
};

TEST_F(GameFileTest, SavesTheHeaderAndThirtyRowsAsCommaSeparatedCrLfLines) {
  SaveObjects(folder_.Disk(), "BOB.FIL", played_);
  const std::string text = folder_.Read("BOB.FIL");
  EXPECT_EQ(text, playedText_);
  const Lines lines = SplitCrLf(text);
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(JoinCrLf(lines), text) << "every line, the last too, ends in CR LF and nothing else";
  EXPECT_EQ(text.find('\x1A'), std::string::npos);
  // The header line is all numbers except the quoted room.
  EXPECT_EQ(lines[0], "-250,4,17,\"S9\",1,0,3");
  // A carried thing is saved with location MAN at 0,0.
  EXPECT_EQ(lines[1], "\"KNIFE\",179,5,\"SHARP\",\"X\",\"MAN\",0,0");
  // The SWORD's location is saved as a single blank.
  EXPECT_EQ(lines[object::kSword], "\"SWORD\",157,5,\"MAGICAL\",\"X\",\" \",0,0");
  // rfind(prefix, 0) == 0 tests that the line starts with the prefix: a killed creature's name is
  // saved with "DEAD " before it.
  EXPECT_EQ(lines[object::kVampire].rfind("\"DEAD VAMPIRE\",118,12,\"WOODEN STAKE\",", 0), 0u) << "a killed creature";
  EXPECT_EQ(lines[object::kLocket], "\"LOCKET\",3,6,\"like underworld key\",\"X\",\"T2\",10,6");
}

TEST_F(GameFileTest, LoadsWhatWasSavedAndSavesItAgainByteForByte) {
  SaveObjects(folder_.Disk(), "BOB.FIL", played_);
  LastingState loaded;
  LoadObjects(folder_.Disk(), "BOB.FIL", loaded);
  EXPECT_EQ(loaded.header, played_.header);
  EXPECT_EQ(loaded.objects, played_.objects);
  // The single blank loads back as Location::Nowhere.
  EXPECT_EQ(loaded.objects[object::kSword].location, Location::Nowhere());
  SaveObjects(folder_.Disk(), "AGAIN.FIL", loaded);
  EXPECT_EQ(folder_.Read("AGAIN.FIL"), folder_.Read("BOB.FIL"));
}

// The reader trims blanks around items, takes texts without quotation marks, splits on LF alone,
// allows blank lines after the last row, and reads nothing from the end-of-file byte (26) onward.
TEST_F(GameFileTest, ReadsBlanksAroundItemsUnquotedTextsOtherLineEndsAndStopsAtByte26) {
  Lines lines = SplitCrLf(playedText_);
  lines[0] = "  -250 , 4,17 ,  \"S9\"  ,1,0,3 ";
  lines[1] = " KNIFE ,179,5,SHARP, X ,MAN,0,0";
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  // An empty line and a blank one stand before byte 26, and the unclosed quotation mark after it
  // is never read.
  text += "\r\n  \n\x1A" "anything at all, even \"unclosed";
  folder_.Write("BOB.FIL", text);
  LastingState loaded;
  LoadObjects(folder_.Disk(), "BOB.FIL", loaded);
  EXPECT_EQ(loaded.header, played_.header);
  EXPECT_EQ(loaded.objects, played_.objects);
}

// The room END loads with entry row and column 0, which are refused for an ordinary room.
TEST_F(GameFileTest, LoadsAFinishedGameWhoseRoomIsTheWayOut) {
  Lines lines = SplitCrLf(playedText_);
  lines[0] = "3200,0,0,\"END\",1,1,0";
  folder_.Write("WON.FIL", JoinCrLf(lines));
  LastingState loaded;
  LoadObjects(folder_.Disk(), "WON.FIL", loaded);
  EXPECT_EQ(loaded.header, (GameHeader{3200, 0, 0, "END", 1, 1, 0}));
}

// Slots are given as a creature's name (its home room is expected), as
// kNoSlot for a dead one, or as "OLD" for a slot left as it was.
struct SlotCase {
  const char* what;
  std::function<void(ObjectTable&)> change;
  std::vector<std::string> expected;
};

// A slot where no creature acts any more.
const std::string kNoSlot = "(none)";

// Ten slots, in table order from VAMPIRE to FALCON. Each holds the home room of a live creature,
// or nullopt for one that no longer acts.
TEST(RebuildCreatureSlots, ListsTheCreaturesRoomsInTableOrderWithNoneForTheDead) {
  const std::vector<std::string> allAlive = {"VAMPIRE", "MONSTER", "BEE",    "SNAKE",  "TRIBBLE",
                                             "OGER",    "MORGLUB", "SPIDER", "EDROID", "FALCON"};
  const SlotCase cases[] = {
      {"all alive", [](ObjectTable&) {}, allAlive},
      {"a dead wandering creature",
       [](ObjectTable& t) { RowNamed(t, "OGER").dead = true; },
       {"VAMPIRE", "MONSTER", "BEE", "SNAKE", "TRIBBLE", kNoSlot, "MORGLUB", "SPIDER", "EDROID", "FALCON"}},
      {"a dead fixed creature",
       [](ObjectTable& t) { RowNamed(t, "SPIDER").dead = true; },
       {"VAMPIRE", "MONSTER", "BEE", "SNAKE", "TRIBBLE", "OGER", "MORGLUB", kNoSlot, "EDROID", "FALCON"}},
      {"a dead MONSTER keeps its room, for it may rise again",
       [](ObjectTable& t) { RowNamed(t, "MONSTER").dead = true; }, allAlive},
      {"the TRIBBLE in the U-world takes no slot; the last slot keeps its old text",
       [](ObjectTable& t) { RowNamed(t, "TRIBBLE").location = Location::Underworld(); },
       {"VAMPIRE", "MONSTER", "BEE", "SNAKE", "OGER", "MORGLUB", "SPIDER", "EDROID", "FALCON", "OLD"}},
  };
  // Each case starts from a fresh table, and slots are filled with "OLD" first, so a slot the
  // rebuild leaves alone shows that text.
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectTable table = ShuffledWithSeed(11);
    c.change(table);
    CreatureSlots slots;
    slots.fill("OLD");
    RebuildCreatureSlots(table, slots);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const std::string& name = c.expected[i];
      if (name == kNoSlot) {
        EXPECT_EQ(slots[i], std::nullopt) << "slot " << i + 1;
        continue;
      }
      const auto creature =
          std::find_if(table.begin(), table.end(), [&](const ObjectRow& r) { return r.name == name; });
      // A name not found in the table, such as "OLD", is compared as the literal text; otherwise
      // the slot must hold that creature's home room.
      EXPECT_EQ(slots[i], creature == table.end() ? name : creature->homeRoom) << "slot " << i + 1;
    }
  }
}

TEST_F(GameFileTest, LoadingRebuildsTheSlotsOverThoseAlreadyHeld) {
  SaveObjects(folder_.Disk(), "BOB.FIL", played_);
  LastingState loaded;
  // "OLD" shows which slots loading leaves alone.
  loaded.creatureSlots.fill("OLD");
  LoadObjects(folder_.Disk(), "BOB.FIL", loaded);
  // The TRIBBLE is in the U-world: nine creatures, the tenth slot untouched.
  EXPECT_EQ(loaded.creatureSlots[0], std::nullopt) << "the dead VAMPIRE";
  // G3 is the MONSTER's home room in the table shuffled with seed 7.
  EXPECT_EQ(loaded.creatureSlots[1], "G3") << "the dead MONSTER";
  EXPECT_EQ(loaded.creatureSlots[9], "OLD");
}

struct DamageCase {
  const char* what;
  std::function<std::string(Lines)> damage;
  int line;
};

std::string Edit(Lines lines, int line, std::size_t field, const std::string& value) {
  lines.at(static_cast<std::size_t>(line - 1)) = WithField(lines.at(static_cast<std::size_t>(line - 1)), field, value);
  return JoinCrLf(lines);
}

// In the played game: line 2 the KNIFE (carried), line 8 the JAR (in G6_1 at
// 9,18), line 12 the MONSTER, line 31 the FALCON.
const DamageCase kDamage[] = {
    {"an empty file", [](Lines) { return std::string(); }, 1},
    {"no header",
     [](Lines l) {
       l.erase(l.begin());
       return JoinCrLf(l);
     },
     1},
    {"cut after twenty lines",
     [](Lines l) {
       l.resize(20);
       return JoinCrLf(l);
     },
     21},
    {"cut inside the last text",
     [](Lines l) {
       const std::string text = JoinCrLf(l);
       return text.substr(0, text.rfind("ATLANTA"));
     },
     31},
    {"an end-of-file byte before line 10",
     [](Lines l) {
       l[9] = "\x1A" + l[9];
       return JoinCrLf(l);
     },
     10},
    {"an empty line among the rows",
     [](Lines l) {
       l.insert(l.begin() + 4, "");
       return JoinCrLf(l);
     },
     5},
    {"a line after the last row",
     [](Lines l) {
       // Repeating the last row gives a 32nd line.
       l.push_back(l.back());
       return JoinCrLf(l);
     },
     32},
    {"too few fields",
     [](Lines l) {
       l[4] = l[4].substr(0, l[4].rfind(','));
       return JoinCrLf(l);
     },
     5},
    {"too many fields",
     [](Lines l) {
       l[5] += ",0";
       return JoinCrLf(l);
     },
     6},
    {"a text where the glyph belongs", [](Lines l) { return Edit(l, 2, 1, "\"179\""); }, 2},
    {"letters where a number belongs", [](Lines l) { return Edit(l, 3, 6, "6A"); }, 3},
    {"an empty number", [](Lines l) { return Edit(l, 4, 7, ""); }, 4},
    {"a number too long for any field", [](Lines l) { return Edit(l, 1, 0, "99999999999999999999"); }, 1},
    {"a glyph above 255", [](Lines l) { return Edit(l, 2, 1, "256"); }, 2},
    {"a glyph below 0", [](Lines l) { return Edit(l, 2, 1, "-1"); }, 2},
    {"a name of 41 characters", [](Lines l) { return Edit(l, 2, 0, "\"" + std::string(41, 'K') + "\""); }, 2},
    {"a description of 41 characters", [](Lines l) { return Edit(l, 3, 3, "\"" + std::string(41, 'L') + "\""); }, 3},
    {"a control character in a text", [](Lines l) { return Edit(l, 4, 0, "\"LA\aMP\""); }, 4},
    {"something after a closing quotation mark", [](Lines l) { return Edit(l, 2, 0, "\"KNIFE\"X"); }, 2},
    {"a quotation mark inside an unquoted text", [](Lines l) { return Edit(l, 3, 3, "LIKE \"SILK\""); }, 3},
    {"an empty name", [](Lines l) { return Edit(l, 10, 0, "\"\""); }, 10},
    {"DEAD run into a name: no killed creature", [](Lines l) { return Edit(l, 12, 0, "\"DEADMONSTER\""); }, 12},
    {"row 11 in a room", [](Lines l) { return Edit(l, 8, 6, "11"); }, 8},
    {"column 21 in a room", [](Lines l) { return Edit(l, 8, 7, "21"); }, 8},
    {"row 0 in a room", [](Lines l) { return Edit(l, 8, 6, "0"); }, 8},
    {"a carried thing beyond the grid", [](Lines l) { return Edit(l, 2, 6, "12"); }, 2},
    {"an unknown room as location", [](Lines l) { return Edit(l, 8, 5, "\"G13\""); }, 8},
    {"a location the shuffle should have replaced", [](Lines l) { return Edit(l, 8, 5, "\"X\""); }, 8},
    {"an unknown home room", [](Lines l) { return Edit(l, 12, 4, "\"Q3\""); }, 12},
    {"a room that does not exist as current room", [](Lines l) { return Edit(l, 1, 3, "\"B3\""); }, 1},
    {"a place that is no room as current room", [](Lines l) { return Edit(l, 1, 3, "\"MAN\""); }, 1},
    {"an entry row of 0 in a room", [](Lines l) { return Edit(l, 1, 1, "0"); }, 1},
    {"an entry column of 21", [](Lines l) { return Edit(l, 1, 2, "21"); }, 1},
    {"a jar flag of 2", [](Lines l) { return Edit(l, 1, 4, "2"); }, 1},
    {"a sword state of 6", [](Lines l) { return Edit(l, 1, 6, "6"); }, 1},
    {"eleven creatures",
     [](Lines l) {
       // With two more rows given home rooms and the TRIBBLE brought back, the table would hold
       // eleven creatures for ten slots, and the last line is named.
       l[7] = WithField(l[7], 4, "\"G6_1\"");  // the JAR becomes a creature of its room
       l[16] = WithField(l[16], 4, "\"T5\"");  // and so does the GOLDKEY
       l[20] = WithField(l[20], 5, "\"S1\"");  // and the TRIBBLE comes back from the U-world
       l[20] = WithField(l[20], 4, "\"S1\"");
       return JoinCrLf(l);
     },
     31},
};

// The state starts unlike the played game, so any partial load would show. Each case must name the
// expected line and leave header, objects and slots as they were.
TEST_F(GameFileTest, RefusesEveryKindOfDamageAndLeavesTheStateAsItWas) {
  LastingState state;
  state.header = GameHeader{100, 2, 3, "B6", 0, 1, 2};
  state.objects = ShuffledWithSeed(42);
  state.creatureSlots.fill("KEEP");
  const LastingState before = state;
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.what);
    folder_.Write("BAD.FIL", c.damage(SplitCrLf(playedText_)));
    // If nothing is thrown, ADD_FAILURE records it, and the state checks still run after either
    // path.
    try {
      LoadObjects(folder_.Disk(), "BAD.FIL", state);
      ADD_FAILURE() << "loaded a damaged file";
    } catch (const RunTimeFailure& failure) {
      const std::string message = failure.what();
      EXPECT_NE(message.find("the game file BAD.FIL is damaged: line " + std::to_string(c.line) + ":"),
                std::string::npos)
          << message;
    }
    EXPECT_EQ(state.header, before.header);
    EXPECT_EQ(state.objects, before.objects);
    EXPECT_EQ(state.creatureSlots, before.creatureSlots);
  }
}

struct LimitCase {
  const char* what;
  std::function<std::string(Lines)> file;
};

// Like Edit, but it sets two fields of the same line.
std::string EditTwo(Lines lines, int line, std::size_t field, const std::string& value, std::size_t field2,
                    const std::string& value2) {
  std::string& text = lines.at(static_cast<std::size_t>(line - 1));
  text = WithField(WithField(text, field, value), field2, value2);
  return JoinCrLf(lines);
}

// Each limit of the reader is itself allowed: such a file loads and saves
// again as it was (up to its end-of-file byte).
const LimitCase kLimits[] = {
    {"a name of 40 characters", [](Lines l) { return Edit(l, 2, 0, "\"" + std::string(40, 'K') + "\""); }},
    {"a description of 40 characters", [](Lines l) { return Edit(l, 3, 3, "\"" + std::string(40, 'L') + "\""); }},
    {"a name length of 40", [](Lines l) { return Edit(l, 2, 2, "40"); }},
    {"glyph 0", [](Lines l) { return Edit(l, 2, 1, "0"); }},
    {"glyph 255", [](Lines l) { return Edit(l, 2, 1, "255"); }},
    {"row 10, column 20 in a room", [](Lines l) { return EditTwo(l, 8, 6, "10", 7, "20"); }},
    {"row 1, column 1 in a room", [](Lines l) { return EditTwo(l, 8, 6, "1", 7, "1"); }},
    {"a score of 999999", [](Lines l) { return Edit(l, 1, 0, "999999"); }},
    {"a score of -999999", [](Lines l) { return Edit(l, 1, 0, "-999999"); }},
    {"entry row 10, column 20", [](Lines l) { return EditTwo(l, 1, 1, "10", 2, "20"); }},
    {"entry row 1, column 1", [](Lines l) { return EditTwo(l, 1, 1, "1", 2, "1"); }},
    {"a sword state of 5", [](Lines l) { return Edit(l, 1, 6, "5"); }},
    {"a file of the largest size, padded after its end-of-file byte",
     [](Lines l) {
       // Spaces after byte 26 bring the file to exactly kMaxGameFileBytes, so that size itself
       // must still load.
       std::string text = JoinCrLf(l) + "\x1A";
       return text + std::string(kMaxGameFileBytes - text.size(), ' ');
     }},
};

TEST_F(GameFileTest, LoadsAFileAtEachLimitOfTheReader) {
  for (const LimitCase& c : kLimits) {
    SCOPED_TRACE(c.what);
    const std::string text = c.file(SplitCrLf(playedText_));
    folder_.Write("EDGE.FIL", text);
    LastingState loaded;
    ASSERT_NO_THROW(LoadObjects(folder_.Disk(), "EDGE.FIL", loaded));
    // Only the text before byte 26 must come back. Where there is none, find gives npos and substr
    // keeps the whole text.
    EXPECT_EQ(FormatGameFile(loaded.header, loaded.objects), text.substr(0, text.find('\x1A')));
  }
}

TEST_F(GameFileTest, ASavedGameIsReadableByAllUnderTheUsualUmask) {
  // With umask 022 in force during the save and restored after, a result of 0644 holds when the
  // file is created with mode 0644 or 0666.
  const mode_t before = ::umask(022);
  SaveObjects(folder_.Disk(), "BOB.FIL", played_);
  ::umask(before);
  const auto permissions = std::filesystem::status(folder_ / "BOB.FIL").permissions();
  EXPECT_EQ(permissions, std::filesystem::perms(0644));
}

// HUGE.FIL is a valid game padded past kMaxGameFileBytes, so it is refused on its size alone, like
// a missing file or a directory.
TEST_F(GameFileTest, RefusesAMissingFileAFolderAndAHugeFileAlike) {
  std::filesystem::create_directory(folder_ / "DIR.FIL");
  folder_.Write("HUGE.FIL", playedText_ + std::string(kMaxGameFileBytes, ' '));
  LastingState state;
  state.creatureSlots.fill("KEEP");
  const LastingState before = state;
  for (const char* name : {"NONE.FIL", "DIR.FIL", "HUGE.FIL"}) {
    EXPECT_THROW(LoadObjects(folder_.Disk(), name, state), RunTimeFailure) << name;
    EXPECT_EQ(state.objects, before.objects);
    EXPECT_EQ(state.creatureSlots, before.creatureSlots);
  }
}

TEST_F(GameFileTest, SavingReplacesTheOldFileAndLeavesNothingElseBehind) {
  // The old file is longer than the new text, so an exact match shows that no tail of it is left.
  folder_.Write("BOB.FIL", "an old game, longer than the new one will be" + std::string(5000, '.'));
  SaveObjects(folder_.Disk(), "BOB.FIL", played_);
  EXPECT_EQ(folder_.Read("BOB.FIL"), playedText_);
  // No temporary file or copy is left beside the saved game.
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"BOB.FIL"}));
}

// Three saves fail. The target is a directory, or the folder is missing, each giving WriteFailure.
// Or a row name holds quotation marks, and that save throws RunTimeFailure.
TEST_F(GameFileTest, AFailedSaveThrowsKeepsTheOldFileAndLeavesNoTemporaryFile) {
  folder_.Write("BOB.FIL", "old");
  std::filesystem::create_directory(folder_ / "DIR.FIL");
  EXPECT_THROW(SaveObjects(folder_.Disk(), "DIR.FIL", played_), WriteFailure);
  DiskFolder missing(folder_ / "NO FOLDER");
  EXPECT_THROW(SaveObjects(missing, "BOB.FIL", played_), WriteFailure);
  LastingState unloadable = played_;
  unloadable.objects[3].name = "SAY \"HI\"";
  EXPECT_THROW(SaveObjects(folder_.Disk(), "BOB.FIL", unloadable), RunTimeFailure);
  EXPECT_EQ(folder_.Read("BOB.FIL"), "old");
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"BOB.FIL", "DIR.FIL"}));
  // DIR.FIL is still empty, so nothing was written inside it either.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "DIR.FIL"));
}

}  // namespace
}  // namespace morglub
