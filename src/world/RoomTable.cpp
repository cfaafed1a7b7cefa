/*
 * Holds the house's rooms as hand-laid listings and expands them, on first use, into the records
 * that room entry draws from. Each listing gives a code, a shown name, six exits, a wall colour,
 * four door glyphs, glyph areas, labels and wall changes. ExpandListing flattens each listing, and
 * Records caches the results in a function-local static. FindRoom looks a record up by code, and
 * AllRooms exposes the whole cached list. Shared helpers give the tunnel and the breeze way one
 * layout, the two balconies one set of wall changes, and two maze rooms one set of walls.
 */
#include "world/RoomTable.h"

#include <algorithm>

#include "world/MapGlyphs.h"
#include "world/RoomListing.h"

namespace morglub {
namespace {

using listing::At;
using listing::Col;
using listing::GlyphAreas;
using listing::RoomListing;
using listing::Row;
using listing::Rows;

// Stored changes also rewrite the door cell lists, while DrawnOnly changes alter only the picture.
constexpr auto kStored = WallChangeKind::Stored;
constexpr auto kDrawnOnly = WallChangeKind::DrawnOnly;

// Glyph codes of the plan.
constexpr std::uint8_t kBlank = 32;
// The named glyphs below are used by name in the listings; the bare numbers in the listings are
// glyph codes of the same plan.
constexpr std::uint8_t kLight = 176;   // ░ most furniture
constexpr std::uint8_t kMedium = 177;  // ▒
// kDark has the same value as glyph::kWall, so furniture drawn in it looks the same as wall.
constexpr std::uint8_t kDark = 178;    // ▓ walls, maze walls, some furniture
using glyph::kLockedDoor;
using glyph::kLockedGate;
// The gardens use kHedge both as furniture and, through wall changes, to close parts of a doorway.
constexpr std::uint8_t kHedge = 244;  // ⌠ roses and hedges
using glyph::kPole;
using glyph::kStairsDown;
using glyph::kStairsUp;

// The plan is laid out by hand, to be read beside the drawings of the rooms.
// clang-format off

// The tunnel under the storage room; the breeze way of the farm is built the
// same way, walls and all.
std::vector<GlyphAreas> TunnelCells() {
  // Returned by value, so T1 and B1 each get their own copy. The wall run at row 7, columns 1-3,
  // meets the left wall on row 7, the row that TunnelWallChanges stores as kDark.
  return {{kDark, {Row(4).Cols(4, 17), Col(4).Rows(5, 7), Col(17).Rows(5, 10), Row(7).Cols(1, 3)}},
          {kStairsUp, {At(9, 19)}}};
}

std::vector<WallChange> TunnelWallChanges() {
  // Left-wall rows 8-10 are blanked in the picture only, left row 7 is stored as wall, and bottom
  // indexes 0-16 are blanked and stored wherever they fall inside the doorway stretch.
  return {{LeftRows(8, 10), kBlank, kDrawnOnly},
          {LeftRows(7, 7), kDark, kStored},
          {BottomCols(0, 16), kBlank, kStored}};
}

// The second red maze less its cell (5, 1); the morglub maze has the same walls.
GlyphAreas RedMazeWalls() {
  // T3 adds cell (5, 1) to these walls; B4 instead adds its own glyph at (5, 9), the cell that
  // RoomEntry names by kFaceRow and kFaceCol.
  return {kDark,
          {Col(7).Rows(1, 4), Row(2).Cols(2, 5), Row(2).Cols(9, 19), Col(2).Rows(3, 4), Col(19).Rows(3, 9),
           Col(5).Rows(4, 6), Row(4).Cols(8, 17), Col(8).Rows(5, 6), Col(10).Rows(5, 9), Col(17).Rows(5, 7),
           Row(6).Cols(3, 4), Row(6).Cols(6, 7), At(6, 9), Col(12).Rows(6, 10), Col(2).Rows(7, 9), Col(6).Rows(7, 9),
           Row(7).Cols(14, 16), Col(4).Rows(8, 10), Col(8).Rows(8, 10), At(8, 14), Row(9).Cols(16, 18), At(10, 16)}};
}

std::vector<WallChange> BalconyWallChanges() {
  // The whole right wall is opened and stored, while top and bottom indexes 16-21 are blanked in
  // the picture only.
  return {{RightRows(1, 10), kBlank, kStored}, {TopCols(16, 21), kBlank, kDrawnOnly},
          {BottomCols(16, 21), kBlank, kDrawnOnly}};
}

// Rooms in stored order. Exits: bottom, top, right, left, up, down. Doors:
// top, bottom, right, left.
std::vector<RoomListing> Listings() {
  // The exits and the doors are listed in different orders. In G1, for example, the first exit is
  // the bottom one, END, while the bottom door is the second door entry, kLockedGate. A door of
  // 178 draws its doorway as solid wall, and 32 leaves it blank. Each label must sit on a covered
  // cell: G2's TABLE at (6, 3) is covered by its At(6, 3) area. An exit that names no listed code
  // makes EnterRoom throw, except for the walked-out code, which it handles first.
  return {
      {"G1", "COURT YARD", {"END", "G2", "-", "-", "-", "-"}, 1, {32, kLockedGate, 178, 178}, {}, {}, {}},
      {"G2", "ENTRANCE HALL", {"G1", "G3", "-", "-", "-", "-"}, 2, {32, 32, 178, 178},
       {{220, {At(5, 3)}}, {221, {At(5, 4)}}, {222, {At(6, 3)}}, {223, {At(6, 4)}}},
       {{"TABLE", 6, 3}}, {}},
      {"G3", "GRAND HALL", {"G2", "G7_2", "G5", "G4", "S2", "-"}, 3, {32, 32, 32, 32},
       {{kStairsUp, {Rows(5, 6).Cols(10, 11)}}},
       {}, {}},
      {"G4", "SUN ROOM", {"-", "G8", "G3", "-", "-", "-"}, 4, {32, 178, 32, 178},
       {{kHedge, {Row(2).Cols(4, 17)}}, {201, {At(6, 2)}}, {205, {At(6, 3), At(8, 3)}}, {187, {At(6, 4)}},
        {186, {At(7, 2), At(7, 4)}}, {168, {At(7, 3)}}, {200, {At(8, 2)}}, {188, {At(8, 4)}}},
       {{"ROSES", 2, 15}, {"FOUNTAIN", 8, 2}}, {}},
      {"G5", "LADY'S PARLOR", {"-", "G7_1", "G6_1", "G3", "-", "-"}, 5, {32, 178, 32, 32},
       {{kMedium, {Row(1).Cols(1, 4), Row(2).Cols(1, 2)}}, {220, {Row(3).Cols(8, 12)}}, {221, {At(4, 8)}},
        {222, {At(4, 12)}}, {kLight, {Rows(9, 10).Cols(6, 15)}}, {254, {At(1, 20)}}},
       {{"LOVE SEAT", 3, 12}, {"DESK", 1, 3}, {"TABLE", 1, 20}, {"FIRE PLACE", 9, 7}}, {}},
      {"G6_1", "GARDEN", {"-", "G6_2", "-", "G5", "-", "-"}, 6, {32, 178, 178, 32},
       {{kHedge, {Rows(1, 2).Cols(1, 8), Rows(1, 2).Cols(12, 20), Col(20).Rows(3, 10), Rows(9, 10).Cols(1, 19)}}},
       {{"ROSES", 9, 18}},
       {{TopCols(6, 8), kHedge, kStored}, {TopCols(12, 15), kHedge, kStored}}},
      {"G6_2", "GARDEN", {"G6_1", "-", "-", "G7_1", "-", "-"}, 6, {178, 32, 178, 32},
       {{kHedge, {Rows(1, 2).Cols(1, 20), Col(20).Rows(3, 10), Rows(9, 10).Cols(1, 8), Rows(9, 10).Cols(12, 19)}}},
       {{"ROSES", 9, 15}},
       {{BottomCols(6, 8), kHedge, kStored}, {BottomCols(12, 15), kHedge, kStored}}},
      {"G7_1", "DINING ROOM", {"G5", "-", "G6_2", "G7_2", "-", "-"}, 1, {178, 32, 32, 176},
       {{kLight, {Rows(4, 7).Cols(1, 12)}},
        {kDark, {At(3, 1), At(3, 3), At(3, 5), At(3, 7), At(3, 9), At(3, 11), At(8, 1), At(8, 3), At(8, 5), At(8, 7),
                 At(8, 9), At(8, 11), Col(13).Rows(5, 6)}}},
       {{"TABLE", 7, 10}},
       {{LeftRows(1, 3), kBlank, kDrawnOnly}, {LeftRows(8, 10), kBlank, kDrawnOnly}}},
      {"G7_2", "DINING ROOM", {"G3", "G10", "G7_1", "G8", "-", "-"}, 1, {32, 32, 176, 32},
       {{kLight, {Rows(4, 7).Cols(9, 20)}},
        {kDark, {At(3, 10), At(3, 12), At(3, 14), At(3, 16), At(3, 18), At(3, 20), At(8, 10), At(8, 12), At(8, 14),
                 At(8, 16), At(8, 18), At(8, 20), Col(8).Rows(5, 6)}}},
       {{"TABLE", 7, 9}},
       {{RightRows(1, 3), kBlank, kDrawnOnly}, {RightRows(8, 10), kBlank, kDrawnOnly}}},
      {"G8", "LIBRARY", {"G4", "-", "G7_2", "-", "-", "-"}, 10, {178, 32, 32, 178},
       {{kLight, {Rows(5, 7).Cols(10, 11)}}},
       {{"TRUNK", 6, 10}}, {}},
      {"G9", "LINEN ROOM", {"-", "-", "-", "G10", "-", "-"}, 11, {178, 178, 178, 32},
       {{kLight, {Rows(4, 7).Cols(18, 20)}}},
       {{"SHELVES", 4, 18}}, {}},
      {"G10", "KITCHEN", {"G7_2", "-", "G9", "G11", "-", "-"}, 12, {178, 32, 32, 32},
       {{kLight, {Rows(1, 3).Cols(7, 17)}}},
       {{"TABLE", 1, 7}}, {}},
      {"G11", "STORAGE ROOM", {"-", "-", "G10", "-", "-", "T1"}, 13, {178, 178, 32, 178},
       {{kLight, {Row(4).Cols(3, 18)}}, {kStairsDown, {At(9, 19)}}, {kPole, {At(2, 2)}}},
       {{"WINE BARRELS", 4, 3}}, {}},
      {"G12", "FARM OFFICE", {"-", "-", "-", "-", "S12", "B1"}, 14, {178, 178, 178, 178},
       {{kLight, {Rows(5, 10).Cols(5, 7), Rows(5, 10).Cols(10, 12)}}, {kStairsUp, {At(2, 19)}},
        {kStairsDown, {At(9, 19)}}},
       {{"BOXES", 10, 12}}, {}},
      {"S1", "RED ROOM", {"-", "S5", "S2", "-", "-", "-"}, 4, {32, 178, 32, 178},
       {{kLight, {Rows(1, 3).Cols(1, 3), Rows(6, 9).Cols(2, 10)}}},
       {{"DESK", 1, 3}, {"BED", 6, 2}}, {}},
      {"S2", "2ND LANDING", {"-", "S6", "S3", "S1", "-", "G3"}, 5, {32, 178, 32, 32},
       {{kStairsDown, {Rows(5, 6).Cols(10, 11)}}},
       {}, {}},
      {"S3", "KIDS ROOM", {"-", "-", "S4", "S2", "-", "-"}, 14, {178, 178, 32, 32},
       {{kLight, {Rows(7, 10).Cols(4, 7), Rows(7, 10).Cols(10, 13)}}},
       {{"BEDS", 7, 4}}, {}},
      {"S4", "SOUTH BALCONY", {"-", "-", "-", "S3", "-", "-"}, 9, {32, 32, 32, 32},
       {{'|', {Col(5).Rows(1, 10)}}},
       {}, BalconyWallChanges()},
      {"S8", "NORTH BALCONY", {"-", "-", "-", "S7", "-", "-"}, 9, {32, 32, 32, 32},
       {{'|', {Col(5).Rows(1, 10)}}},
       {}, BalconyWallChanges()},
      {"S5", "GREEN ROOM", {"S1", "-", "S6", "-", "-", "-"}, 10, {178, 32, 32, 178},
       {{kLight, {Rows(1, 3).Cols(1, 3), Rows(1, 5).Cols(7, 9), Rows(1, 5).Cols(12, 14)}}},
       {{"BEDS", 5, 9}, {"DRESSER", 1, 3}}, {}},
      {"S6", "FAMILY ROOM", {"S2", "S10", "S7", "S5", "-", "-"}, 3, {32, 32, 32, 32},
       {{kLight, {Row(1).Cols(1, 3)}}},
       {{"SHELVES", 1, 3}}, {}},
      {"S7", "GUEST ROOM", {"-", "-", "S8", "S6", "-", "-"}, 14, {178, 178, 32, 32},
       {{kDark, {At(10, 1)}}},
       {{"TABLE", 10, 1}}, {}},
      {"S9", "SEWING ROOM", {"-", "-", "S10", "-", "WT", "G11"}, 13, {178, 178, 32, 178},
       {{kDark, {Rows(9, 10).Cols(1, 2)}}, {kStairsUp, {At(2, 18)}}, {kPole, {At(2, 2)}}},
       {{"CABINETS", 9, 2}, {"POLE", 2, 2}}, {}},
      {"S10", "DRESSING ROOM", {"S6", "-", "S11", "S9", "-", "-"}, 12, {178, 32, 32, 32},
       {{kDark, {Rows(9, 10).Cols(1, 2)}}},
       {{"SHELVES", 10, 2}}, {}},
      {"S11", "MASTER BEDROOM", {"-", "-", "S12", "S10", "-", "-"}, 1, {178, 178, kLockedDoor, 32},
       {{kDark, {Rows(5, 10).Cols(5, 8), Rows(5, 10).Cols(10, 12)}}, {kLight, {Col(9).Rows(5, 10)}}},
       {{"BED", 5, 5}}, {}},
      {"S12", "MASTER STUDY", {"-", "-", "-", "S11", "ET", "G12"}, 5, {178, 178, 178, 32},
       {{kLight, {Row(7).Cols(5, 7), Rows(8, 10).Cols(5, 6), Col(7).Rows(9, 10)}}, {kDark, {At(8, 7)}},
        {kStairsDown, {At(2, 19)}}, {kStairsUp, {At(9, 19)}}},
       {{"DESK", 10, 7}}, {}},
      {"WT", "WEST TOWER", {"-", "-", "-", "-", "-", "S9"}, 2, {178, 178, 178, 178},
       {{kStairsDown, {At(2, 18)}}}, {}, {}},
      {"ET", "EAST TOWER", {"-", "-", "-", "-", "-", "S12"}, 2, {178, 178, 178, 178},
       {{kStairsDown, {At(9, 19)}}}, {}, {}},
      {"T1", "TUNNEL", {"-", "-", "-", "T2", "G11", "-"}, 5, {178, 32, 178, 32},
       TunnelCells(), {}, TunnelWallChanges()},
      {"T2", "RED MAZE", {"-", "-", "T1", "T3", "-", "-"}, 4, {178, 178, 32, 178},
       {{kDark, {Row(2).Cols(2, 7), Row(2).Cols(9, 19), Col(2).Rows(3, 4), Col(7).Rows(3, 4), Col(19).Rows(3, 9),
                 Col(5).Rows(4, 6), Col(8).Rows(4, 7), Row(4).Cols(10, 17), Col(10).Rows(5, 9), Col(17).Rows(5, 7),
                 Row(6).Cols(2, 4), Col(6).Rows(6, 8), Col(2).Rows(7, 9), Col(12).Rows(7, 10), Row(7).Cols(14, 16),
                 Col(4).Rows(8, 10), Col(14).Rows(8, 9), Col(8).Rows(9, 10), Col(16).Rows(9, 10)}}},
       {},
       {{RightRows(7, 7), kDark, kStored}, {LeftRows(4, 4), kBlank, kStored}}},
      {"T3", "RED MAZE", {"-", "-", "T2", "T4", "-", "-"}, 4, {178, 178, 178, 178},
       {RedMazeWalls(), {kDark, {At(5, 1)}}},
       {},
       {{LeftRows(4, 4), kBlank, kStored}, {RightRows(4, 4), kBlank, kStored}}},
      {"T4", "PIT", {"-", "-", "T3", "-", "T5", "-"}, 5, {178, 178, 178, 178},
       {{kStairsUp, {At(2, 2)}}},
       {}, {{RightRows(4, 4), kBlank, kStored}}},
      {"T5", "SMOKE HOUSE", {"-", "-", "-", "-", "-", "T4"}, 14, {178, 178, 178, 178},
       {{kStairsDown, {At(2, 2)}}}, {}, {}},
      {"B1", "BREEZE WAY", {"-", "-", "-", "B2", "G12", "-"}, 7, {178, 32, 178, 32},
       TunnelCells(), {}, TunnelWallChanges()},
      {"B2", "GRAIN ELEVATOR", {"-", "-", "B1", "B4", "-", "-"}, 9, {178, 178, 32, 32},
       {}, {}, {{RightRows(7, 7), kDark, kStored}}},
      {"B5", "PIG PARLOR", {"-", "-", "B4", "-", "B6", "-"}, 9, {178, 178, 32, 178},
       {{kStairsUp, {At(2, 2)}}}, {}, {}},
      {"B6", "BARN", {"-", "-", "U1", "-", "-", "B5"}, 1, {178, 178, 178, 178},
       {{kStairsDown, {At(2, 2)}}, {3, {At(5, 20)}}},
       {{"KEY HOLE", 5, 20}},
       // The heart on the wall: only a picture, the wall stays shut.
       {{RightRows(4, 4), 3, WallChangeKind::DrawnBlinking}}},
      {"B4", "MORGLUB MAZE", {"-", "-", "B2", "B5", "-", "-"}, 9, {178, 178, 32, 32},
       {RedMazeWalls(), {2, {At(5, 9)}}},
       {}, {}},
  };
}
// clang-format on

const std::vector<RoomRecord>& Records() {
  // C++ runs this initialisation once, even when several threads make the first call. If a listing
  // throws, the static is left unset and the next call tries again.
  static const std::vector<RoomRecord> records = [] {
    std::vector<RoomRecord> expanded;
    // Records keep the order of Listings, which is also the order that FindRoom searches.
    for (const RoomListing& room : Listings()) expanded.push_back(listing::ExpandListing(room));
    return expanded;
  }();
  return records;
}

}  // namespace

const RoomRecord* FindRoom(std::string_view code) {
  const auto& records = Records();
  // The first match wins, so if a code appeared twice, its later record would never be found.
  const auto found = std::find_if(records.begin(), records.end(), [code](const RoomRecord& record) { return record.code == code; });
  // The pointer refers into the static vector and stays valid for the rest of the program.
  return found == records.end() ? nullptr : &*found;
}

// A span over the cached records in listing order; the first call to it builds the table if
// needed.
std::span<const RoomRecord> AllRooms() { return Records(); }

}  // namespace morglub
