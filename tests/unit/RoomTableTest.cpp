/*
 * Checks the room table through its lookups: each room is found by its own code, exits pair up
 * between rooms, cell lists stay on the 10-by-20 grid and end with the closing cell, door glyphs
 * come from a small set, and two rooms match others they copy. The second half feeds a small
 * hand-written listing through the listing notation and checks the cell order ExpandListing
 * produces and the inputs it refuses with std::logic_error. The tests share no state; each reads
 * the table afresh through AllRooms and FindRoom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "world/RoomListing.h"
#include "world/RoomTable.h"

namespace morglub {
namespace {

using CellSet = std::set<std::tuple<int, int, int>>;  // row, column, glyph

// Collects cells into an ordered set so two rooms compare whatever their list order, with the
// label left out of the key; a cell at row 0 and column 0 is skipped, so only cells with a place
// on the grid count.
CellSet CellsOf(const RoomRecord& record) {
  CellSet cells;
  for (const RoomCell& cell : record.cells) {
    if (cell.row != 0 || cell.col != 0) cells.insert({cell.row, cell.col, cell.glyph});
  }
  return cells;
}

// Throws instead of returning null, so a missing room fails the test at once with its code in the
// message.
const RoomRecord& Room(std::string_view code) {
  const RoomRecord* record = FindRoom(code);
  if (record == nullptr) throw std::logic_error("no room " + std::string(code));
  return *record;
}

TEST(RoomTableTest, HoldsThirtyEightRoomsEachFoundByItsCode) {
  std::set<std::string> codes;
  for (const RoomRecord& record : AllRooms()) {
    codes.insert(record.code);
    // The pointer must match, not just the code: FindRoom hands back the table's own record.
    EXPECT_EQ(FindRoom(record.code), &record);
  }
  EXPECT_EQ(AllRooms().size(), static_cast<std::size_t>(kRoomCount));
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(kRoomCount)) << "a code is used twice";
  // The codes some exits name but that are not rooms, a blank and the empty string must all find
  // nothing.
  for (const char* notARoom : {"END", "U1", "G6", "G7", "B3", " ", ""}) {
    EXPECT_EQ(FindRoom(notARoom), nullptr) << notARoom;
  }
}

// Each wall exit is answered from the other side, each way up by a way down.
// The pole of the sewing room is the one-way exception.
TEST(RoomTableTest, ExitsPairUpAsTheMapDoes) {
  // Maps each exit slot to the slot that answers it from the other room: 0 and 1, 2 and 3, 4 and 5
  // pair up. So a slot 5 exit (down) is answered by slot 4 (up) of its target.
  constexpr int kOpposite[6] = {1, 0, 3, 2, 5, 4};
  std::set<std::string> exitsToNowhere;
  for (const RoomRecord& record : AllRooms()) {
    for (int slot = 0; slot < 6; ++slot) {
      const RoomCode& target = record.exits[slot];
      if (target == kNoExit) continue;
      const RoomRecord* other = FindRoom(target);
      // An exit to a code the table lacks is collected rather than failed, so the last check can
      // require exactly the two known ones.
      if (other == nullptr) {
        exitsToNowhere.insert(record.code + "->" + target);
        continue;
      }
      if (record.code == "S9" && target == "G11") {
        EXPECT_EQ(slot, 5) << "the pole leads down";
        EXPECT_EQ(other->exits[4], kNoExit) << "no way up the pole";
        continue;
      }
      // The message counts slots from 1, so slot 0 prints as "slot 1".
      EXPECT_EQ(other->exits[kOpposite[slot]], record.code)
          << record.code << " slot " << slot + 1 << " leads to " << target << ", which does not lead back";
    }
  }
  EXPECT_EQ(exitsToNowhere, (std::set<std::string>{"G1->END", "B6->U1"}));
}

TEST(RoomTableTest, CellListsStayInsideTheRoomAndEndWithTheClosingCell) {
  for (const RoomRecord& record : AllRooms()) {
    ASSERT_FALSE(record.cells.empty()) << record.code;
    EXPECT_EQ(record.cells.back(), kClosingCell) << record.code;
    int labels = 0;
    // Stops before the last cell, the closing cell checked above, which is exempt from the grid
    // range and blank-glyph checks.
    for (std::size_t i = 0; i + 1 < record.cells.size(); ++i) {
      const RoomCell& cell = record.cells[i];
      EXPECT_TRUE(cell.row >= 1 && cell.row <= 10 && cell.col >= 1 && cell.col <= 20)
          << record.code << " cell " << cell.row << "," << cell.col;
      EXPECT_NE(cell.glyph, ' ') << record.code << " lists a blank cell";
      if (cell.label != " ") ++labels;
    }
    // Seven hiding places: one per label, the next for a body lying in the
    // room, and the seventh for a creature killed there.
    EXPECT_LE(labels, 5) << record.code;
  }
}

// Only a few doorway glyphs exist, and the locked doors and the dining-room
// seam each belong to one wall of one room.
TEST(RoomTableTest, DoorGlyphsAreDoorwaysWallsOrTheirOneSpecialPlace) {
  for (const RoomRecord& record : AllRooms()) {
    const std::string& code = record.code;
    // Each side allows two shared glyph values; any third value is accepted only for the one room
    // and side named beside it.
    EXPECT_TRUE(record.topDoorGlyph == 32 || record.topDoorGlyph == 178) << code;
    EXPECT_TRUE(record.bottomDoorGlyph == 32 || record.bottomDoorGlyph == 178 ||
                (code == "G1" && record.bottomDoorGlyph == 22))
        << code;
    EXPECT_TRUE(record.rightDoorGlyph == 32 || record.rightDoorGlyph == 178 ||
                (code == "S11" && record.rightDoorGlyph == 186) || (code == "G7_2" && record.rightDoorGlyph == 176))
        << code;
    EXPECT_TRUE(record.leftDoorGlyph == 32 || record.leftDoorGlyph == 178 ||
                (code == "G7_1" && record.leftDoorGlyph == 176))
        << code;
    EXPECT_GE(record.wallColor, 1) << code;
    EXPECT_LE(record.wallColor, 14) << code;
  }
}

// B1 must share T1's cells, door glyphs and number of wall changes; only the wall colour differs,
// 5 for the tunnel and 7 for the breeze way.
TEST(RoomTableTest, BreezeWayIsBuiltLikeTheTunnelInWhite) {
  const RoomRecord& tunnel = Room("T1");
  const RoomRecord& breezeWay = Room("B1");
  EXPECT_EQ(breezeWay.cells, tunnel.cells);
  EXPECT_EQ(breezeWay.wallChanges.size(), tunnel.wallChanges.size());
  EXPECT_EQ(
      std::tie(breezeWay.topDoorGlyph, breezeWay.bottomDoorGlyph, breezeWay.rightDoorGlyph, breezeWay.leftDoorGlyph),
      std::tie(tunnel.topDoorGlyph, tunnel.bottomDoorGlyph, tunnel.rightDoorGlyph, tunnel.leftDoorGlyph));
  EXPECT_EQ(tunnel.wallColor, 5);
  EXPECT_EQ(breezeWay.wallColor, 7);
}

TEST(RoomTableTest, MorglubMazeHasTheRedMazeWallsLessOneAndAFace) {
  CellSet expected = CellsOf(Room("T3"));
  // The erase must remove exactly one cell, so the test fails if T3 no longer has that wall at
  // (5,1); the face at (5,9) is then added.
  ASSERT_EQ(expected.erase({5, 1, 178}), 1u);
  expected.insert({5, 9, 2});
  EXPECT_EQ(CellsOf(Room("B4")), expected);
}

// ---- The notation the table is written in ----

using listing::At;
using listing::Col;
using listing::RoomListing;
using listing::Row;
using listing::Rows;

// Two exits, an area of rows 1..2 by columns 1..2, two strips, one single cell, and two labels on
// cells the areas already cover; "-" marks an exit slot with no exit.
RoomListing SmallRoom() {
  return {"X1",
          "TEST ROOM",
          {"-", "X2", "-", "-", "-", "X3"},
          3,
          {32, 178, 32, 178},
          {{176, {Rows(1, 2).Cols(1, 2)}}, {178, {Col(5).Rows(3, 4), Row(9).Cols(19, 20)}}, {68, {At(1, 2)}}},
          {{"STAIRS", 1, 2}, {"SHELF", 1, 1}},
          {}};
}

TEST(RoomListingTest, LabelledCellsFollowTheRestInListedOrderWithTheirLastGlyph) {
  // Unlabelled cells come first in listed order, then the labelled ones in label order. (1,2) is
  // covered first by the 176 area and then by At(1,2) with 68, so STAIRS keeps 68; (1,1) is
  // covered only by the area, so SHELF keeps 176.
  const RoomRecord record = listing::ExpandListing(SmallRoom());
  const std::vector<RoomCell> expected = {{2, 1, 176, " "},     {2, 2, 176, " "},     {3, 5, 178, " "},
                                          {4, 5, 178, " "},     {9, 19, 178, " "},    {9, 20, 178, " "},
                                          {1, 2, 68, "STAIRS"}, {1, 1, 176, "SHELF"}, kClosingCell};
  EXPECT_EQ(record.cells, expected);
  EXPECT_EQ(record.exits, (std::array<RoomCode, 6>{" ", "X2", " ", " ", " ", "X3"}));
  EXPECT_EQ(record.name, "TEST ROOM");
}

TEST(RoomListingTest, RefusesLabelsOnBlankCellsAndCellsOutsideTheRoom) {
  RoomListing blankLabel = SmallRoom();
  // No area covers (6,6), so this label would sit on a blank cell.
  blankLabel.labels.push_back({"NOTHING", 6, 6});
  EXPECT_THROW(listing::ExpandListing(blankLabel), std::logic_error);

  // Each area reaches one past the grid: row 0, row 11, column 21 or column 0.
  for (const listing::Area outside : {At(0, 3), At(11, 3), Row(2).Cols(20, 21), Col(0).Rows(1, 2)}) {
    RoomListing room = SmallRoom();
    room.cells.push_back({176, {outside}});
    EXPECT_THROW(listing::ExpandListing(room), std::logic_error);
  }
}

}  // namespace
}  // namespace morglub
