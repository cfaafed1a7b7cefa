/*
 * Checks the built-in tables that seed the game world against each other and against the room
 * grid. The tests cover the object rows the game reads by number, unique glyphs and name lengths,
 * the counts the shuffle depends on, and fixed cells, placement cells and creature rooms that must
 * lie in real rooms. The exclusion pairs are checked too. Every test reads the tables directly or
 * through BuiltInObjectTable, so no game or console is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "objects/BuiltInTables.h"
#include "objects/GameFileFormat.h"
#include "objects/RoomCodes.h"
#include "state/RoomState.h"

namespace morglub {
namespace {

// Grid cells are 1-based and inclusive on both axes, so row 0 or kGridRows + 1 falls outside.
bool InsideRoom(int row, int col) { return row >= 1 && row <= kGridRows && col >= 1 && col <= kGridCols; }

TEST(BuiltInObjects, GiveThirtyRowsFromKnifeToFalconWithoutTheEndRow) {
  const ObjectTable table = BuiltInObjectTable();
  EXPECT_EQ(table[1], (ObjectRow{"KNIFE", 179, 5, "SHARP", "X", Location::In("G2"), 6, 3}));
  // The FALCON wanders: the shuffle gives it a room.
  EXPECT_EQ(table[30], (ObjectRow{"FALCON", 132, 6, "ATLANTA FALCON", "X", Location::Nowhere(), 5, 2}));
  // The raw table at index 29 still holds kPlaceACreature where a room would go, while the
  // converted row above shows Nowhere.
  EXPECT_EQ(kBuiltInObjects[29].location, kPlaceACreature);
  // Any marker row that closes the raw table must not survive conversion.
  for (const ObjectRow& row : table) EXPECT_NE(row.name, "END");
}

// Other parts of the game address these rows by number.
TEST(BuiltInObjects, RowNumbersUsedByTheGameNameTheRightRows) {
  const ObjectTable table = BuiltInObjectTable();
  const std::pair<int, const char*> numbered[] = {
      {object::kVampire, "VAMPIRE"}, {object::kMonster, "MONSTER"}, {object::kSword, "SWORD"},
      {object::kWheat, "WHEAT"},     {object::kStake, "STAKE"},     {object::kTribble, "TRIBBLE"},
      {object::kLocket, "LOCKET"},   {object::kMorglub, "MORGLUB"}, {object::kEdroid, "EDROID"},
      {object::kCorn, "CORN"}};
  // On a mismatch the row number is printed, so the wrong constant is easy to find.
  for (const auto& [number, name] : numbered) EXPECT_EQ(table[number].name, name) << "row " << number;
}

TEST(BuiltInObjects, KeepTheTextsThatLookOdd) {
  const ObjectTable table = BuiltInObjectTable();
  // These values are pinned exactly as stored, so an edit that tidies them fails here.
  EXPECT_EQ(table[object::kSword].location, Location::Nowhere());
  EXPECT_EQ(table[object::kLocket].description, "like underworld key");
}

// Taking an object finds its row by the glyph, and DROP cuts an object's name
// off the command by its length: both only work if these hold. (The SPIDER's
// length of 7 for 6 letters is the game's own; no one drops a spider.)
TEST(BuiltInObjects, HaveUniqueGlyphsAndTrueObjectNameLengths) {
  std::set<int> glyphs;
  for (const BuiltInObject& row : kBuiltInObjects) {
    // The glyph check covers every row, creatures included; insert reports false on a repeat.
    EXPECT_TRUE(glyphs.insert(row.glyph).second) << row.name << " shares its glyph";
    // Rows with a home room, or waiting for a creature room, are skipped. This is what lets the
    // SPIDER's length of 7 stand.
    const bool isObject = row.homeRoom == kNoHomeRoom && row.location != kPlaceACreature;
    if (isObject) {
      EXPECT_EQ(static_cast<std::size_t>(row.nameLength), row.name.size()) << row.name;
    }
  }
}

// The shuffle can always finish only while there are at least as many places
// and creature rooms as things to put there.
TEST(BuiltInObjects, HoldTwentyObjectsAndTenCreatures) {
  int fixedCreatures = 0;
  int wanderingCreatures = 0;
  int looseObjects = 0;
  for (const BuiltInObject& row : kBuiltInObjects) {
    // A fixed creature has a home room and already sits in it; the four fixed and six wandering
    // creatures make ten.
    fixedCreatures += row.homeRoom != kNoHomeRoom && row.homeRoom == row.location ? 1 : 0;
    wanderingCreatures += row.location == kPlaceACreature ? 1 : 0;
    looseObjects += row.location == kPlaceAnObject ? 1 : 0;
  }
  EXPECT_EQ(fixedCreatures, 4);
  EXPECT_EQ(wanderingCreatures, 6);
  EXPECT_EQ(looseObjects, 14);
  // Placement can run out of spots if there are more loose objects than places, or more wanderers
  // than creature rooms.
  EXPECT_LE(looseObjects, kPlaceCount);
  EXPECT_LE(wanderingCreatures, kCreatureRoomCount);
}

TEST(BuiltInObjects, PlaceFixedThingsOnCellsOfRealRooms) {
  for (const BuiltInObject& row : kBuiltInObjects) {
    // Shuffled rows and rows placed Nowhere have no fixed cell to check.
    if (IsShuffled(row) || LocationFromText(row.location) == Location::Nowhere()) continue;
    EXPECT_TRUE(IsRoomCode(row.location)) << row.name;
    EXPECT_TRUE(InsideRoom(row.row, row.col)) << row.name;
  }
}

TEST(PlacementTable, NamesDistinctCellsOfRealRooms) {
  // Keying on room, row and column allows the same cell in two rooms but reports a repeat within
  // one room.
  std::set<std::tuple<std::string_view, int, int>> seen;
  for (const Place& place : kPlacementTable) {
    EXPECT_TRUE(IsRoomCode(place.room)) << place.room;
    EXPECT_TRUE(InsideRoom(place.row, place.col)) << place.room;
    EXPECT_TRUE(seen.insert({place.room, place.row, place.col}).second) << place.room << " twice";
  }
}

TEST(CreatureRoomTable, NamesTenDistinctRoomsEachItsOwnHome) {
  std::set<std::string_view> rooms;
  for (const CreatureRoom& room : kCreatureRoomTable) {
    EXPECT_EQ(room.room, room.homeRoom);
    EXPECT_TRUE(IsRoomCode(room.room)) << room.room;
    rooms.insert(room.room);
  }
  // The size only matches when no room appears twice in the table.
  EXPECT_EQ(rooms.size(), kCreatureRoomTable.size());
}

TEST(Exclusions, NameLooseObjectsAndRealRooms) {
  for (const Exclusion& exclusion : kExclusions) {
    const auto row = std::find_if(kBuiltInObjects.begin(), kBuiltInObjects.end(),
                                  [&](const BuiltInObject& o) { return o.name == exclusion.object; });
    // ASSERT stops this case here, since the lines after it would read through the end iterator.
    ASSERT_NE(row, kBuiltInObjects.end()) << exclusion.object;
    EXPECT_EQ(row->location, kPlaceAnObject) << exclusion.object;
    EXPECT_TRUE(IsRoomCode(exclusion.room)) << exclusion.room;
  }
}

TEST(Exclusions, AreAskedByObjectAndRoomTogether) {
  struct Case {
    const char* object;
    const char* room;
    bool excluded;
  };
  const Case cases[] = {
      {"CANDLE", "B2", true},  {"CANDLE", "G12", true}, {"CANDLE", "G4", false}, {"HOE", "G4", true},
      {"LAMP", "B2", true},    {"LAMP", "S12", false},  {"STAKE", "S12", true},  {"KNIFE", "B2", false},
      {"BROADAX", "ET", true}, {"B2", "CANDLE", false}, {"TOWEL", "", false},
  };
  // The swapped pair and the empty room show that the lookup needs both the object and the room,
  // each in its own position.
  for (const Case& c : cases) EXPECT_EQ(IsExcluded(c.object, c.room), c.excluded) << c.object << " in " << c.room;
}

}  // namespace
}  // namespace morglub
