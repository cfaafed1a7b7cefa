/*
 * Tests the object shuffle. ShuffledObjectTable takes a function that returns draws and gives each
 * shuffled object a place from kPlacementTable and each creature a room from kCreatureRoomTable.
 * ShuffleObjects reseeds the given Random from a second of the minute, writes ARTICAL.FIL to the
 * folder and returns the starting state. The first test scripts every draw to trace each choice
 * and each redraw. The fixture tests run all sixty seconds and check that the file loads back the
 * same and that the placement rules hold. The last tests check the generator's state afterwards,
 * the range of seconds, and a folder that cannot be written.
 */
#include "objects/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "GameFileTestFolder.h"
#include "console/RunTimeFailure.h"
#include "objects/BuiltInTables.h"
#include "objects/GameFile.h"
#include "objects/GameFileFormat.h"

namespace morglub {
namespace {

using testing::TestFolder;

// Draws that pick place k of 28, or creature room k of 10.
double PlaceDraw(int k) { return (k - 0.5) / kPlaceCount; }
// Both return the middle of slot k, (k − 0.5) / count, so the draw falls clearly inside the wanted
// slot rather than on an edge; PlaceDraw(10) is 9.5 / 28.
double RoomDraw(int k) { return (k - 0.5) / kCreatureRoomCount; }

// Hands out the given draws in order and fails the test if more are asked.
class ScriptedDraws {
 public:
  explicit ScriptedDraws(std::vector<double> draws) : draws_(std::move(draws)) {}
  double operator()() {
    // Throwing when the script runs out, together with AllUsed, fixes the exact number of draws
    // the shuffle makes.
    if (next_ == draws_.size()) throw std::logic_error("the shuffle drew more often than expected");
    return draws_[next_++];
  }
  bool AllUsed() const { return next_ == draws_.size(); }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

const ObjectRow& RowNamed(const ObjectTable& table, const std::string& name) {
  // Dereferences the found row without a check, so the name must be in the table.
  return *std::find_if(table.begin(), table.end(), [&](const ObjectRow& row) { return row.name == name; });
}

TEST(ShuffledObjectTable, PlacesInTableOrderAndDrawsAgainForUsedExcludedOrImpossibleChoices) {
  // Draws are taken in table order, creatures drawing rooms and other objects drawing places; each
  // refused choice costs one more draw from the same object.
  ScriptedDraws draws({
      PlaceDraw(10), PlaceDraw(13), PlaceDraw(1),  // CANDLE: B2 and S12 are barred to it
      PlaceDraw(1), 0.9999999999,          // TOWEL: place 1 is taken; the highest draw is place 28
      PlaceDraw(10), PlaceDraw(3),             // LAMP: B2 is barred
      PlaceDraw(10),                       // DIAMOND may go to B2
      RoomDraw(1),                         // VAMPIRE
      PlaceDraw(2),                        // FLASK
      PlaceDraw(3), PlaceDraw(19), PlaceDraw(4),   // HOE: G4 taken (and barred), G12 barred
      PlaceDraw(5),                        // SANDWICH
      RoomDraw(1), RoomDraw(2),                // BEE: room 1 is taken
      -0.05, RoomDraw(3),                  // SNAKE: a number below 1 is drawn again
      PlaceDraw(6), PlaceDraw(7),              // ROSE, WHEAT
      PlaceDraw(25), PlaceDraw(8),             // STAKE: ET is barred
      RoomDraw(4), RoomDraw(5),                // TRIBBLE, OGER
      PlaceDraw(9), PlaceDraw(11), PlaceDraw(12), PlaceDraw(14),  // FLYFLAP, CORN, BROADAX, MATCH
      RoomDraw(10),                        // FALCON
  });
  // The lambda holds the draws by reference so AllUsed can be checked after the shuffle.
  const ObjectTable table = ShuffledObjectTable([&draws] { return draws(); });
  EXPECT_TRUE(draws.AllUsed());

  // Room, cell row and cell column expected for each placed object; every placed object also gets
  // "X" as its home room.
  const std::map<std::string, std::tuple<std::string, int, int>> expectedObjects = {
      {"CANDLE", {"S1", 6, 2}},   {"TOWEL", {"S1", 1, 3}},     {"LAMP", {"G4", 8, 2}},  {"DIAMOND", {"B2", 2, 19}},
      {"FLASK", {"S7", 10, 1}},   {"HOE", {"G7_2", 7, 9}},     {"SANDWICH", {"G10", 1, 7}},
      {"ROSE", {"G9", 4, 18}},    {"WHEAT", {"G7_1", 7, 10}},  {"STAKE", {"G5", 1, 3}},
      {"FLYFLAP", {"S3", 7, 4}},  {"CORN", {"S8", 9, 3}},      {"BROADAX", {"S9", 9, 2}},
      {"MATCH", {"S11", 5, 5}},
  };
  for (const auto& [name, place] : expectedObjects) {
    const ObjectRow& row = RowNamed(table, name);
    const auto& [room, cellRow, cellCol] = place;
    EXPECT_EQ(row.location, Location::In(room)) << name;
    EXPECT_EQ(std::tie(row.row, row.col), std::tie(cellRow, cellCol)) << name;
    EXPECT_EQ(row.homeRoom, "X") << name;
  }
  // A creature's home room is expected to be the room it was placed in.
  const std::map<std::string, std::string> expectedRooms = {{"VAMPIRE", "G4"}, {"BEE", "ET"},   {"SNAKE", "S3"},
                                                            {"TRIBBLE", "S9"}, {"OGER", "S10"}, {"FALCON", "G9"}};
  for (const auto& [name, room] : expectedRooms) {
    EXPECT_EQ(RowNamed(table, name).location, Location::In(room)) << name;
    EXPECT_EQ(RowNamed(table, name).homeRoom, room) << name;
  }
  // A creature keeps its built-in start cell.
  EXPECT_EQ(RowNamed(table, "FALCON").row, 5);
  EXPECT_EQ(RowNamed(table, "FALCON").col, 2);
}

class ShuffleEverySeed : public ::testing::Test {
 protected:
  TestFolder folder_;
  Random random_;
};

TEST_F(ShuffleEverySeed, GivesAPlayableStartingGameAndWritesItAsTheFileLoadsIt) {
  const ObjectTable builtIn = BuiltInObjectTable();
  // Sixty seconds, 0 to 59, is the whole accepted range, so every possible start is checked.
  for (int seconds = 0; seconds < 60; ++seconds) {
    SCOPED_TRACE("seconds " + std::to_string(seconds));
    const LastingState start = ShuffleObjects(random_, seconds, folder_.Disk());

    const std::string text = folder_.Read("ARTICAL.FIL");
    EXPECT_EQ(text, FormatGameFile(start.header, start.objects));
    // The file has 31 lines; the rfind at position 0 checks that it starts with the header line
    // and the KNIFE row.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 31);
    EXPECT_EQ(text.rfind("0,5,10,\"G1\",0,0,0\r\n\"KNIFE\",179,5,\"SHARP\",\"X\",\"G2\",6,3\r\n", 0), 0u);
    LastingState loaded;
    // Loading the written file must give back the same header, objects and creature slots as the
    // returned state.
    LoadObjects(folder_.Disk(), "ARTICAL.FIL", loaded);
    EXPECT_EQ(loaded.header, start.header);
    EXPECT_EQ(loaded.objects, start.objects);
    EXPECT_EQ(loaded.creatureSlots, start.creatureSlots);

    std::set<std::tuple<std::string, int, int>> placesUsed;
    std::set<std::string> creatureRoomsUsed;
    std::vector<std::string> creatureRooms;
    // Objects are numbered from 1, matching the index into both tables.
    for (int number = 1; number <= kObjectCount; ++number) {
      const ObjectRow& row = start.objects[number];
      const ObjectRow& before = builtIn[number];
      const std::string_view builtInPlace = BuiltInObjectOf(number).location;
      if (IsShuffled(BuiltInObjectOf(number))) EXPECT_TRUE(row.location.Is(Location::Kind::InRoom)) << row.name;
      const RoomCode& room = row.location.room();
      EXPECT_FALSE(IsExcluded(row.name, room)) << row.name << " in " << room;
      if (row.IsCreature()) creatureRooms.push_back(row.homeRoom);
      // A placed object must sit on a listed place no other object uses; a creature must be in a
      // listed room of its own, equal to its home room, with its built-in cell kept; any other row
      // must equal the built-in row.
      if (builtInPlace == kPlaceAnObject) {
        const bool isPlace = std::any_of(kPlacementTable.begin(), kPlacementTable.end(), [&](const Place& p) {
          return row.location.IsIn(p.room) && p.row == row.row && p.col == row.col;
        });
        EXPECT_TRUE(isPlace) << row.name;
        EXPECT_TRUE(placesUsed.insert({room, row.row, row.col}).second) << row.name << " shares its place";
      } else if (builtInPlace == kPlaceACreature) {
        EXPECT_TRUE(row.location.IsIn(row.homeRoom)) << row.name;
        const bool isRoom = std::any_of(kCreatureRoomTable.begin(), kCreatureRoomTable.end(),
                                        [&](const CreatureRoom& r) { return row.location.IsIn(r.room); });
        EXPECT_TRUE(isRoom) << row.name;
        EXPECT_TRUE(creatureRoomsUsed.insert(room).second) << row.name << " shares its room";
        EXPECT_EQ(row.row, before.row) << row.name;
        EXPECT_EQ(row.col, before.col) << row.name;
      } else {
        EXPECT_EQ(row, before) << "a fixed row moved";
      }
    }
    EXPECT_EQ(start.objects[object::kSword].location, Location::Nowhere());
    // The creature slots hold the creatures' home rooms in table order.
    EXPECT_EQ(std::vector<std::optional<std::string>>(start.creatureSlots.begin(), start.creatureSlots.end()),
              std::vector<std::optional<std::string>>(creatureRooms.begin(), creatureRooms.end()));
  }
}

TEST_F(ShuffleEverySeed, DependsOnlyOnTheSecondsAndGivesDifferentLayouts) {
  std::set<std::string> layouts;
  std::map<std::string, std::set<std::string>> placesOfEachObject;
  for (int seconds = 0; seconds < 60; ++seconds) {
    ShuffleObjects(random_, seconds, folder_.Disk());
    const std::string first = folder_.Read("ARTICAL.FIL");
    // Reseeding with an unrelated value and drawing once before the second shuffle checks that the
    // result depends only on the seconds.
    random_.Seed(12345);
    random_.Next();
    const LastingState again = ShuffleObjects(random_, seconds, folder_.Disk());
    EXPECT_EQ(folder_.Read("ARTICAL.FIL"), first) << "seconds " << seconds;
    layouts.insert(first);
    for (const ObjectRow& row : again.objects) placesOfEachObject[row.name].insert(row.location.room());
  }
  EXPECT_GT(layouts.size(), 1u);
  for (const BuiltInObject& row : kBuiltInObjects) {
    if (row.location == kPlaceAnObject || row.location == kPlaceACreature) {
      // Across the sixty seconds, each object and creature that is shuffled must land in more than
      // one room.
      EXPECT_GT(placesOfEachObject[std::string(row.name)].size(), 1u) << row.name << " never moves";
    }
  }
}

TEST(ShuffleObjects, LeavesTheGeneratorWhereTheShuffleLeftIt) {
  TestFolder folder;
  Random used;
  ShuffleObjects(used, 17, folder.Disk());
  Random fresh(17);
  // A generator seeded with the same seconds and run through the same shuffle must give the next
  // number that the used generator gives.
  ShuffledObjectTable([&fresh] { return fresh.Next(); });
  EXPECT_EQ(used.Next(), fresh.Next());
}

TEST(ShuffleObjects, RefusesSecondsOutsideAMinute) {
  TestFolder folder;
  Random random;
  EXPECT_THROW(ShuffleObjects(random, -1, folder.Disk()), std::out_of_range);
  // Both ends just outside 0 to 59 throw before any file is written.
  EXPECT_THROW(ShuffleObjects(random, 60, folder.Disk()), std::out_of_range);
  EXPECT_TRUE(folder.Names().empty());
}

// The starting file is scratch: the game starts from memory without it.
TEST(ShuffleObjects, GivesTheSameStartWhenTheFileCannotBeWritten) {
  TestFolder folder;
  Random random;
  const LastingState written = ShuffleObjects(random, 3, folder.Disk());
  // A folder that does not exist cannot be written; the shuffle must still give the same start and
  // must not create the folder.
  DiskFolder missing(folder / "no such folder");
  const LastingState unwritten = ShuffleObjects(random, 3, missing);
  EXPECT_EQ(unwritten.header, written.header);
  EXPECT_EQ(unwritten.objects, written.objects);
  EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
}

}  // namespace
}  // namespace morglub
