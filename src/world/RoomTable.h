// The fixed description of the manor and its grounds: one record per room,
// looked up by RoomCode when the room is entered.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/ObjectTable.h"

namespace morglub {

inline constexpr int kRoomCount = 38;
inline constexpr std::string_view kNoExit = " ";

// One cell of a room's furniture and fittings. The label names the cell in
// the side list and for LOOK; " " for none.
struct RoomCell {
  int row = 0;
  int col = 0;
  std::uint8_t glyph = ' ';
  std::string label = " ";
  friend bool operator==(const RoomCell&, const RoomCell&) = default;
};

// The cell list ends with this cell: a reader stops at the first cell whose
// row and column are both 0, whatever its glyph and label.
inline const RoomCell kClosingCell{0, 0, 0, "END"};

enum class WallSide { Top, Bottom, Left, Right };

// A run of wall cells: columns of the top or bottom wall (0..21), rows of the
// left or right wall (1..10).
struct WallStretch {
  WallSide side = WallSide::Top;
  int from = 0;
  int to = 0;
};

constexpr WallStretch TopCols(int from, int to) { return {WallSide::Top, from, to}; }
constexpr WallStretch BottomCols(int from, int to) { return {WallSide::Bottom, from, to}; }
constexpr WallStretch LeftRows(int from, int to) { return {WallSide::Left, from, to}; }
constexpr WallStretch RightRows(int from, int to) { return {WallSide::Right, from, to}; }

// How a wall change reaches the door cells that exits read.
enum class WallChangeKind {
  Stored,         // drawn, and doorway cells of the run take the glyph too
  DrawnOnly,      // the screen changes, the door cells keep what they had
  DrawnBlinking,  // like DrawnOnly, drawn blinking white
};

struct WallChange {
  WallStretch cells;
  std::uint8_t glyph = ' ';
  WallChangeKind kind = WallChangeKind::Stored;
};

struct RoomRecord {
  RoomCode code;
  std::string name;
  std::array<RoomCode, 6> exits;  // bottom, top, right, left, up, down; " " for none
  int wallColor = 7;
  std::uint8_t topDoorGlyph = 178;
  std::uint8_t bottomDoorGlyph = 178;
  std::uint8_t rightDoorGlyph = 178;
  std::uint8_t leftDoorGlyph = 178;
  std::vector<RoomCell> cells;  // labelled cells in side-list order; kClosingCell last
  std::vector<WallChange> wallChanges;
};

// The record of `code`, or nullptr when no room has that code ("END", "U1").
const RoomRecord* FindRoom(std::string_view code);

// All records in their stored order.
std::span<const RoomRecord> AllRooms();

}  // namespace morglub
