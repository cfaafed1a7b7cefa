/*
 * Tests what entering a room leaves in the game state and on the headless screen: the furniture
 * and side list, hiding places, creatures, carried things, door cells, wall drawing, colours and
 * display width. Each test builds a RoomEntryFixture, puts things into its object table with
 * PutObject, PutCreature or PutDeadCreature, and only then calls Enter, because entry reads the
 * table at that moment. Results are read back from the RoomState grids and arrays and from the
 * screen through GridCell, ScreenText and SideListLine. Parameterised suites cover single
 * placements, rooms and cells, and two tests loop over every record of AllRooms.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "RoomEntryFixture.h"
#include "creatures/Spider.h"
#include "state/RoomOutcome.h"
#include "world/RoomTable.h"

namespace morglub::testing {
namespace {

// Glyph code the tests expect in plain wall cells; runs of it build the expected door-cell strings
// below.
constexpr std::uint8_t kWall = 178;
// The monochrome test masks attributes with 0x7f, which turns this value into 0x07, so blinking
// cells still pass as colour seven there.
constexpr std::uint8_t kBlinkingWhiteOnBlack = 0x87;

// Copies each element of any glyph container into a char, so door-cell arrays compare directly
// against expected strings.
std::string Text(const auto& glyphs) { return std::string(glyphs.begin(), glyphs.end()); }

// ---- Furniture, side list and hiding places ----

TEST(RoomEntryTest, ParlorListsItsFurnitureInOrderAndGivesEachAHidingPlace) {
  RoomEntryFixture f;
  f.Enter("G5");
  const RoomState& room = f.game.room;

  // The side list starts at screen row 1 with the room name, then one furniture name per row in
  // the room's order; row 6 stays blank because nothing else is in the room.
  EXPECT_EQ(f.SideListLine(1), "LADY'S PARLOR");
  EXPECT_EQ(f.SideListLine(2), "LOVE SEAT");
  EXPECT_EQ(f.SideListLine(3), "DESK");
  EXPECT_EQ(f.SideListLine(4), "TABLE");
  EXPECT_EQ(f.SideListLine(5), "FIRE PLACE");
  EXPECT_EQ(f.SideListLine(6), "");
  // The test pins panelLine at 4 for this room; the twenty-thing test below pins it at 20.
  EXPECT_EQ(room.panelLine, 4);

  // Seven slots in all; slots without a piece of furniture hold a single blank, not an empty
  // string, and so does each content.
  const std::array<const char*, 7> names = {"LOVE SEAT", "DESK", "TABLE", "FIRE PLACE", " ", " ", " "};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(room.hidingPlaces[i].name, names[i]) << "entry " << i + 1;
    EXPECT_EQ(room.hidingPlaces[i].content, " ") << "entry " << i + 1;
  }
  EXPECT_EQ(room.hidingCount, 5);

  // Labels name only their own cell; the rest of a piece is unnamed furniture.
  EXPECT_EQ(room.nameGrid[1][3], "DESK");
  // Cell (1,1) belongs to the desk but carries no label: its name is a blank while its feature
  // cell still holds a furniture glyph.
  EXPECT_EQ(room.nameGrid[1][1], " ");
  EXPECT_EQ(room.featureGrid[1][1], 177);
  EXPECT_EQ(room.featureGrid[3][12], 220);
  // An empty floor cell reads as kFree in featureGrid.
  EXPECT_EQ(room.featureGrid[5][5], kFree);
  // GridCell adds 2 to row and column, so grid (1,20) is screen row 3, column 22.
  EXPECT_EQ(f.GridCell(1, 20).code, 254);
  // Six exits, each a room code; a single blank marks a side with no way out.
  EXPECT_EQ(room.exits, (std::array<RoomCode, 6>{" ", "G7_1", "G6_1", "G3", " ", " "}));
}

// One placement of the DIAMOND in the parlor and what that placement should produce.
struct PlacementCase {
  const char* what;
  int row;
  int col;
  bool drawnAndListed;
  const char* deskContent;
};

class ParlorObjectTest : public ::testing::TestWithParam<PlacementCase> {};

// roomGrid records the DIAMOND's glyph wherever it lies; only on the floor is it drawn and listed
// on side-list row 6, and only on the labelled DESK cell does it become the desk's content.
TEST_P(ParlorObjectTest, ObjectOnFurnitureIsHiddenAndOnFloorIsShown) {
  const PlacementCase& c = GetParam();
  RoomEntryFixture f;
  f.PutObject(kDiamond, Location::In("G5"), c.row, c.col);
  f.Enter("G5");
  const RoomState& room = f.game.room;

  EXPECT_EQ(room.roomGrid[c.row][c.col], kDiamond.glyph);
  EXPECT_EQ(f.GridCell(c.row, c.col).code == kDiamond.glyph, c.drawnAndListed);
  EXPECT_EQ(f.SideListLine(6), c.drawnAndListed ? "DIAMOND" : "");
  // DESK is the second piece listed, so it sits in hiding slot 1.
  EXPECT_EQ(room.hidingPlaces[1].name, "DESK");
  EXPECT_EQ(room.hidingPlaces[1].content, c.deskContent);
}

INSTANTIATE_TEST_SUITE_P(Places, ParlorObjectTest,
                         ::testing::Values(PlacementCase{"on the DESK", 1, 3, false, "DIAMOND"},
                                           PlacementCase{"on an unnamed desk cell", 2, 2, false, " "},
                                           PlacementCase{"on the floor", 6, 15, true, " "}),
                         [](const auto& info) {
                           // Turns the case text into a test name by replacing every
                           // non-alphanumeric character with '_', so "on the DESK" becomes
                           // "on_the_DESK"; the cast to unsigned char keeps isalnum defined for
                           // high bytes.
                           std::string name = info.param.what;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

TEST(RoomEntryTest, DeadCreatureIsDrawnAsFurnitureAndListedAfterIt) {
  RoomEntryFixture f;
  // A dead creature turns into furniture: its glyph goes into featureGrid, its name gains "DEAD ",
  // it is listed after BEDS and becomes a hiding place, and its description is kept as
  // deadDescription.
  f.PutDeadCreature(kOger, "S3", 3, 3);
  f.Enter("S3");
  const RoomState& room = f.game.room;

  EXPECT_EQ(room.featureGrid[3][3], kOger.glyph);
  EXPECT_EQ(room.roomGrid[3][3], kOger.glyph);
  EXPECT_EQ(room.nameGrid[3][3], "DEAD OGER");
  EXPECT_EQ(f.GridCell(3, 3), (Cell{235, 0x0e}));
  EXPECT_EQ(f.SideListLine(2), "BEDS");
  EXPECT_EQ(f.SideListLine(3), "DEAD OGER");
  EXPECT_EQ(f.SideListLine(4), "");
  EXPECT_EQ(room.hidingPlaces[0].name, "BEDS");
  EXPECT_EQ(room.hidingPlaces[1].name, "DEAD OGER");
  EXPECT_EQ(room.hidingCount, 2);
  EXPECT_EQ(room.deadDescription, "SLIMEY MASS");
}

TEST(RoomEntryTest, ObjectsSharingAGlyphAreAllListedAtEachOfTheirCells) {
  RoomEntryFixture f;
  f.PutObject(kDiamond, Location::In("G1"), 2, 2);
  ObjectRow& twin = f.PutObject(kLamp, Location::In("G1"), 5, 5);
  // PutObject takes the glyph from the Thing, so the LAMP is given the DIAMOND's glyph afterwards
  // to make the two share it.
  twin.glyph = kDiamond.glyph;
  f.Enter("G1");

  // Each cell lists every thing of its glyph, in table order: LAMP is row 4.
  EXPECT_EQ(f.SideListLine(2), "LAMP");
  EXPECT_EQ(f.SideListLine(3), "DIAMOND");
  EXPECT_EQ(f.SideListLine(4), "LAMP");
  EXPECT_EQ(f.SideListLine(5), "DIAMOND");
  EXPECT_EQ(f.GridCell(2, 2).code, kDiamond.glyph);
  EXPECT_EQ(f.GridCell(5, 5).code, kDiamond.glyph);
}

TEST(RoomEntryTest, SideListStopsAboveTheMessageLines) {
  RoomEntryFixture f;
  // Places THING1 to THING20 on two grid rows: number 1 lands at (1,1), 10 at (1,10), 11 at (2,1)
  // and 20 at (2,10). The fixture's rows start used up, so only the changed location makes them
  // present.
  for (int number = 1; number <= 20; ++number) {
    ObjectRow& thing = f.game.lasting.objects[number];
    thing.location = Location::In("G1");
    thing.row = 1 + (number - 1) / 10;
    thing.col = 1 + (number - 1) % 10;
  }
  f.Enter("G1");

  // Names fill side-list rows 2 to 19, eighteen of the twenty; rows 20 to 25 stay blank.
  EXPECT_EQ(f.SideListLine(2), "THING1");
  EXPECT_EQ(f.SideListLine(19), "THING18");
  for (int row = 20; row <= 25; ++row) EXPECT_EQ(f.SideListLine(row), "") << "row " << row;
  EXPECT_EQ(f.game.room.panelLine, 20);
  // Every thing is still on the map.
  EXPECT_EQ(f.GridCell(2, 10).code, f.game.lasting.objects[20].glyph);
}

// ---- Creatures and the SWORD of the grand hall ----

TEST(RoomEntryTest, LivingCreatureIsShownAndBecomesTheRoomsCreature) {
  RoomEntryFixture f;
  f.PutObject(kKnife, Location::In("G6_1"), 4, 4);
  f.Enter("G6_1");
  // A creature row of 0 means the room has no creature; the KNIFE, placed as a plain object,
  // leaves it there.
  EXPECT_EQ(f.game.creature.row, 0) << "a KNIFE is no creature";

  // The same fixture enters G6_1 a second time, so this also checks that re-entry picks up a
  // creature added in between.
  f.PutCreature(kBee, "G6_1", 6, 15);
  f.Enter("G6_1");

  EXPECT_EQ(f.game.creature.row, 6);
  EXPECT_EQ(f.game.creature.col, 15);
  EXPECT_EQ(f.GridCell(6, 15).code, kBee.glyph);
  EXPECT_EQ(f.game.room.featureGrid[6][15], kFree);  // only a moving creature blocks its cell
}

TEST(RoomEntryTest, SwordUnderTheLivingMonsterIsNeitherDrawnNorListed) {
  RoomEntryFixture f;
  // Monster and SWORD share cell (3,1): roomGrid keeps the SWORD's glyph while the screen shows
  // the living MONSTER, and only the MONSTER is listed.
  f.PutCreature(kMonster, "G3", 3, 1);
  f.PutObject(kSword, Location::In("G3"), 3, 1);
  f.Enter("G3");
  const RoomState& room = f.game.room;

  EXPECT_EQ(f.SideListLine(2), "MONSTER");
  EXPECT_EQ(f.SideListLine(3), "");
  EXPECT_EQ(f.GridCell(3, 1).code, kMonster.glyph);
  EXPECT_EQ(room.roomGrid[3][1], kSword.glyph);
  EXPECT_EQ(f.game.creature.row, 3);
  EXPECT_EQ(f.game.creature.col, 1);
}

TEST(RoomEntryTest, SwordOnTheDeadMonsterIsTheBodysContent) {
  RoomEntryFixture f;
  f.PutDeadCreature(kMonster, "G3", 3, 1);
  f.PutObject(kSword, Location::In("G3"), 3, 1);
  f.Enter("G3");
  const RoomState& room = f.game.room;

  // Once the MONSTER is dead, the SWORD under it becomes the body's hiding-place content instead
  // of being listed on its own.
  EXPECT_EQ(f.SideListLine(2), "DEAD MONSTER");
  EXPECT_EQ(f.SideListLine(3), "");
  EXPECT_EQ(room.hidingPlaces[0].name, "DEAD MONSTER");
  EXPECT_EQ(room.hidingPlaces[0].content, "SWORD");
  EXPECT_EQ(room.roomGrid[3][1], kSword.glyph);
  EXPECT_EQ(room.featureGrid[3][1], kMonster.glyph);
  EXPECT_EQ(f.GridCell(3, 1).code, kMonster.glyph);
  EXPECT_EQ(room.deadDescription, "BLUE DEVIL");
}

// The SPIDER is gone for good once it lies dead, whatever room the player is in.
TEST(SpiderGoneTest, DeadSpiderAnywhereMarksItGone) {
  // Runs both states in fresh fixtures; SCOPED_TRACE labels any failure with the state. Entering
  // G1 rather than T2 shows the answer does not depend on the room the player is in.
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    RoomEntryFixture f;
    if (dead) {
      f.PutDeadCreature(kSpider, "T2", 1, 6);
    } else {
      f.PutCreature(kSpider, "T2", 1, 6);
    }
    f.Enter("G1");
    EXPECT_EQ(SpiderGone(f.game.lasting.objects), dead);
  }
}

// ---- Carried things and values of the visit ----

TEST(RoomEntryTest, CarriedThingsFillTheSlotsInTableOrder) {
  RoomEntryFixture f;
  // Prefilling with 'X' shows that entry rewrites every slot, blanks included.
  f.game.room.inventory.fill('X');
  f.PutObject(kLamp, Location::Carried());
  f.PutObject(kLocket, Location::Carried());
  f.PutObject(kKnife, Location::Carried());
  f.PutObject(kDiamond, Location::In("G1"), 2, 2);
  f.Enter("G1");
  // Expected glyphs follow table order: KNIFE (row 1, 179), LAMP (row 4, 15), LOCKET (row 23, 3);
  // the DIAMOND lies in the room, not carried, so the last three slots are blanks.
  EXPECT_EQ(f.game.room.inventory, (std::array<std::uint8_t, 6>{179, 15, 3, ' ', ' ', ' '}));
}

TEST(RoomEntryTest, VisitValuesStartAfresh) {
  RoomEntryFixture f;
  // Stale values of a visit are set before two entries; entering G5 and then G3 also checks that
  // nothing of the parlor carries over.
  f.game.typed = TypedLine{"GET KNI", 7};
  f.game.creature.row = 4;
  f.game.creature.announceFlag = 1;
  f.game.creature.creatureDamage = 2.5;
  f.game.creature.playerDamage = 3;
  f.Enter("G5");
  f.Enter("G3");
  const RoomState& room = f.game.room;

  EXPECT_EQ(f.game.typed.text, "");
  EXPECT_EQ(f.game.typed.length, 0);
  EXPECT_EQ(f.game.creature.row, 0);
  EXPECT_EQ(f.game.creature.announceFlag, 0);
  EXPECT_EQ(f.game.creature.creatureDamage, 0);
  EXPECT_EQ(f.game.creature.playerDamage, 0);
  // Nothing of the parlor is left in the grand hall.
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridCols; ++col) {
      // The grand hall's only features are its stairs, 'U' in grid rows 5 to 6 and columns 10 to
      // 11.
      const bool stairs = row >= 5 && row <= 6 && col >= 10 && col <= 11;
      EXPECT_EQ(room.featureGrid[row][col], stairs ? 'U' : kFree) << row << "," << col;
      EXPECT_EQ(room.nameGrid[row][col], " ") << row << "," << col;
    }
  }
  for (const HidingPlace& place : room.hidingPlaces) EXPECT_EQ(place.name, " ");
  EXPECT_EQ(f.SideListLine(2), "");
  EXPECT_EQ(room.roomName, "GRAND HALL");
}

TEST(RoomEntryTest, WalkingOutThroughTheGateEndsTheGameWithoutClearing) {
  RoomEntryFixture f;
  f.game.display.colorDisplay = ColorDisplay::Color;
  f.console.Locate(5, 5);
  f.console.PrintText("YOUR SCORE");
  // Room code "END" makes EnterRoom end the game as WalkedOut instead of drawing a room; text
  // already on the screen stays, and the width stays 80 although the display is colour.
  f.game.lasting.header.currentRoom = "END";
  EXPECT_EQ(EndingOf(f.game, [&] { EnterRoom(f.game); }), Ending::WalkedOut);
  EXPECT_EQ(f.ScreenText(21, 3, 24), "reading room information");
  EXPECT_EQ(f.ScreenText(5, 5, 10), "YOUR SCORE");
  EXPECT_EQ(f.console.GetScreen().Width(), 80);
}

// ---- Walls and door cells ----

struct DoorCase {
  // Expected door cells of a room: ten for top and bottom, four for left and right.
  const char* room;
  std::string top;
  std::string bottom;
  std::string left;
  std::string right;
};

const std::string kWallRun10(10, static_cast<char>(kWall));
const std::string kWallRun4(4, static_cast<char>(kWall));
// Door-cell strings: a blank in the first of the four side cells and walls after it.
const std::string kOpenRowOnly = std::string(" ") + std::string(3, static_cast<char>(kWall));
// Side door cells cover grid rows 4 to 7, so three blanks and a wall leave rows 4 to 6 open and
// close row 7.
const std::string kClosedRowSeven = std::string("   ") + static_cast<char>(kWall);

class DoorCellTest : public ::testing::TestWithParam<DoorCase> {};

// Door-cell arrays as stored in the room state after entry, compared cell by cell as strings.
TEST_P(DoorCellTest, DoorCellsHoldTheDoorwaysAsStored) {
  const DoorCase& c = GetParam();
  RoomEntryFixture f;
  f.Enter(c.room);
  const RoomState& room = f.game.room;
  EXPECT_EQ(Text(room.topWall), c.top);
  EXPECT_EQ(Text(room.bottomWall), c.bottom);
  EXPECT_EQ(Text(room.leftWall), c.left);
  EXPECT_EQ(Text(room.rightWall), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, DoorCellTest,
    ::testing::Values(DoorCase{"G1", std::string(10, ' '), std::string(10, '\x16'), kWallRun4, kWallRun4},
                      DoorCase{"G6_1", "\xF4\xF4\xF4   \xF4\xF4\xF4\xF4", kWallRun10, "    ", kWallRun4},
                      DoorCase{"G6_2", kWallRun10, "\xF4\xF4\xF4   \xF4\xF4\xF4\xF4", "    ", kWallRun4},
                      DoorCase{"G7_1", kWallRun10, std::string(10, ' '), "\xB0\xB0\xB0\xB0", "    "},
                      DoorCase{"S11", kWallRun10, kWallRun10, "    ", "\xBA\xBA\xBA\xBA"},
                      DoorCase{"T1", kWallRun10, std::string(10, ' '), kClosedRowSeven, kWallRun4},
                      DoorCase{"B1", kWallRun10, std::string(10, ' '), kClosedRowSeven, kWallRun4},
                      DoorCase{"T2", kWallRun10, kWallRun10, kOpenRowOnly, kClosedRowSeven},
                      DoorCase{"B2", kWallRun10, kWallRun10, "    ", kClosedRowSeven},
                      DoorCase{"T3", kWallRun10, kWallRun10, kOpenRowOnly, kOpenRowOnly},
                      DoorCase{"T4", kWallRun10, kWallRun10, kWallRun4, kOpenRowOnly},
                      // The heart on the barn wall is only drawn.
                      DoorCase{"B6", kWallRun10, kWallRun10, kWallRun4, kWallRun4}),
    [](const auto& info) { return std::string(info.param.room); });

// Every doorway cell on the screen shows what its door cell holds, except
// the barn's heart.
TEST(RoomEntryTest, DrawnDoorwaysMatchTheDoorCells) {
  // For every room, top and bottom door cells are drawn at grid columns 6 to 15 of rows 0 and 11,
  // side door cells at grid rows 4 to 7 of columns 0 and 21.
  for (const RoomRecord& record : AllRooms()) {
    RoomEntryFixture f;
    f.Enter(record.code);
    const RoomState& room = f.game.room;
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(f.GridCell(0, 6 + i).code, room.topWall[i]) << record.code << " top " << i;
      EXPECT_EQ(f.GridCell(11, 6 + i).code, room.bottomWall[i]) << record.code << " bottom " << i;
    }
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(f.GridCell(4 + i, 0).code, room.leftWall[i]) << record.code << " left " << i;
      // B6 draws its heart at grid (4,21), over what that door cell holds, so that one cell is
      // skipped.
      if (record.code == "B6" && i == 0) continue;
      EXPECT_EQ(f.GridCell(4 + i, 21).code, room.rightWall[i]) << record.code << " right " << i;
    }
  }
}

struct WallCellCase {
  const char* room;
  int row;  // grid coordinates of a wall cell
  int col;
  Cell expected;
};

class WallDrawingTest : public ::testing::TestWithParam<WallCellCase> {};

// Wall cells outside the door-cell ranges, such as G7_1 at (2,0) above the left cells of rows 4 to
// 7, are checked directly on screen, glyph and attribute.
TEST_P(WallDrawingTest, WallChangesOutsideTheDoorwaysAreDrawn) {
  const WallCellCase& c = GetParam();
  RoomEntryFixture f;
  f.Enter(c.room);
  EXPECT_EQ(f.GridCell(c.row, c.col), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, WallDrawingTest,
    ::testing::Values(WallCellCase{"G7_1", 2, 0, {' ', 0x01}}, WallCellCase{"G7_1", 9, 0, {' ', 0x01}},
                      WallCellCase{"G7_1", 0, 0, {kWall, 0x01}}, WallCellCase{"G7_2", 3, 21, {' ', 0x01}},
                      WallCellCase{"S4", 1, 21, {' ', 0x09}}, WallCellCase{"S4", 0, 16, {' ', 0x09}},
                      WallCellCase{"S4", 11, 21, {' ', 0x09}}, WallCellCase{"S4", 0, 5, {kWall, 0x09}},
                      WallCellCase{"T1", 9, 0, {' ', 0x05}}, WallCellCase{"T1", 11, 0, {' ', 0x05}},
                      WallCellCase{"T1", 11, 17, {kWall, 0x05}}, WallCellCase{"B1", 11, 3, {' ', 0x07}},
                      WallCellCase{"B6", 4, 21, {3, kBlinkingWhiteOnBlack}}, WallCellCase{"B6", 5, 21, {kWall, 0x01}}),
    [](const auto& info) {
      // Test name of room, row and column, such as "G7_1_2_0".
      return std::string(info.param.room) + "_" + std::to_string(info.param.row) + "_" + std::to_string(info.param.col);
    });

// ---- Colours and displays ----

struct ColorCase {
  const char* what;
  const char* room;
  ColorDisplay display;
  int row;  // grid cell, or the screen row of a side-list line when col is kSideList
  int col;
  std::uint8_t attribute;
};

// Marks a case that reads the side list: the cell read is screen row `row`, column 27, where
// side-list text starts.
constexpr int kSideList = -1;

class RoomColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RoomColorTest, CellsTakeTheColourOfTheirRoomAndDisplay) {
  const ColorCase& c = GetParam();
  RoomEntryFixture f;
  // Every case places the SPIDER and LOCKET in T2; they appear only when T2 itself is entered.
  f.PutCreature(kSpider, "T2", 1, 6);
  f.PutObject(kLocket, Location::In("T2"), 10, 6);
  f.Enter(c.room, c.display);
  const Cell cell = c.col == kSideList ? f.console.GetScreen().At(c.row, 27) : f.GridCell(c.row, c.col);
  EXPECT_EQ(cell.attribute, c.attribute) << "glyph " << int{cell.code};
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomColorTest,
                         ::testing::Values(ColorCase{"ParlorDesk", "G5", kColor, 1, 1, 0x05},
                                           ColorCase{"ParlorName", "G5", kColor, 2, kSideList, 0x05},
                                           ColorCase{"ParlorWall", "G5", kColor, 0, 0, 0x05},
                                           ColorCase{"MonoParlorDesk", "G5", kMono, 1, 1, 0x07},
                                           ColorCase{"MonoParlorName", "G5", kMono, 2, kSideList, 0x07},
                                           ColorCase{"MonoParlorWall", "G5", kMono, 0, 0, 0x07},
                                           ColorCase{"FaceBlinks", "B4", kColor, 5, 9, kBlinkingWhiteOnBlack},
                                           ColorCase{"MonoFaceBlinks", "B4", kMono, 5, 9, kBlinkingWhiteOnBlack},
                                           ColorCase{"FaceSteadyOnNeither", "B4", kNeither, 5, 9, 0x09},
                                           ColorCase{"MorglubMazeWall", "B4", kColor, 2, 2, 0x09},
                                           ColorCase{"MonoMorglubMazeWall", "B4", kMono, 2, 2, 0x07},
                                           ColorCase{"KeyHole", "B6", kColor, 5, 20, 0x10},
                                           ColorCase{"MonoKeyHole", "B6", kMono, 5, 20, 0x70},
                                           ColorCase{"RedMazeWallBlinks", "T2", kColor, 2, 2, kBlinkingWhiteOnBlack},
                                           ColorCase{"RedMazeLocketBlinks", "T2", kColor, 10, 6, kBlinkingWhiteOnBlack},
                                           ColorCase{"RedMazeSpiderBlinks", "T2", kColor, 1, 6, kBlinkingWhiteOnBlack},
                                           ColorCase{"RedMazeNamesInRoomColour", "T2", kColor, 3, kSideList, 0x04},
                                           ColorCase{"RedMazeOuterWall", "T2", kColor, 0, 0, 0x04},
                                           ColorCase{"MonoRedMazeNames", "T2", kMono, 3, kSideList, 0x07}),
                         [](const auto& info) { return std::string(info.param.what); });

struct WidthCase {
  ColorDisplay display;
  int width;
  int wallColor;
};

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

// Colour draws rooms 40 columns wide with wall colour 12, monochrome 80 wide with 7; an undetected
// display keeps 80 columns but colour 12. The side list still starts at column 27 in each width.
TEST_P(DisplayWidthTest, ColourDisplaysShowRoomsInFortyColumns) {
  const WidthCase& c = GetParam();
  RoomEntryFixture f;
  f.Enter("G10", c.display);
  EXPECT_EQ(f.console.GetScreen().Width(), c.width);
  EXPECT_EQ(f.game.room.wallColor, c.wallColor);
  EXPECT_EQ(f.SideListLine(1), "KITCHEN");
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayWidthTest,
                         ::testing::Values(WidthCase{kColor, 40, 12}, WidthCase{kMono, 80, 7}, WidthCase{kNeither, 80, 12}));

// A monochrome display draws a whole room in white, blinking cells aside.
TEST(RoomEntryTest, MonochromeDrawsEveryRoomInColourSeven) {
  // Enters every room in a fresh fixture and checks every non-blank screen cell.
  for (const RoomRecord& record : AllRooms()) {
    RoomEntryFixture f;
    f.Enter(record.code, kMono);
    const Screen& screen = f.console.GetScreen();
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int col = 1; col <= screen.Width(); ++col) {
        const Cell cell = screen.At(row, col);
        if (cell.code == ' ') continue;
        // The blink bit is masked off; the one exception is a cell of code 3 at screen column 22
        // in B6, grid column 20, which the MonoKeyHole case expects as 0x70.
        EXPECT_EQ(cell.attribute & 0x7f, cell.code == 3 && record.code == "B6" && col == 22 ? 0x70 : 0x07)
            << record.code << " at " << row << "," << col;
      }
    }
  }
}

}  // namespace
}  // namespace morglub::testing
