// The state of the room the player is in, rebuilt at every room entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/Places.h"

namespace morglub {

inline constexpr int kGridRows = 10;  // room cells are rows 1..10,
inline constexpr int kGridCols = 20;  // columns 1..20; 0 and 11/21 are the walls

// One value per cell, indexed [row 0..10][column 0..20].
template <typename T>
using GridLayer = std::array<std::array<T, kGridCols + 1>, kGridRows + 1>;

// Doorways can only be wall cells of these stretches: columns of the top and
// bottom walls, rows of the left and right walls.
inline constexpr int kFirstDoorCol = 6;
inline constexpr int kLastDoorCol = 15;
inline constexpr int kFirstDoorRow = 4;
inline constexpr int kLastDoorRow = 7;

inline constexpr std::uint8_t kFree = ' ';

// A cell of the grid layers, row 0..11 and column 0..21 with the walls; also
// a step from one cell to another.
struct MapCell {
  int row = 0;
  int col = 0;
  friend constexpr MapCell operator+(MapCell cell, MapCell step) { return {cell.row + step.row, cell.col + step.col}; }
  friend constexpr bool operator==(MapCell, MapCell) = default;
};

// Whether (row, col) is a cell of the room rather than of its walls.
inline constexpr bool InsideRoom(int row, int col) {
  return row >= 1 && row <= kGridRows && col >= 1 && col <= kGridCols;
}
inline constexpr bool InsideRoom(MapCell cell) { return InsideRoom(cell.row, cell.col); }

// A place where things can lie hidden: a labelled piece of furniture or a
// body, and the name of what lies on it (" " or "NOTHING" when none).
struct HidingPlace {
  std::string name = " ";
  std::string content = " ";
};

inline constexpr int kHidingPlaceCount = 7;
// The last hiding place holds the body of the creature killed in the room.
inline constexpr std::size_t kBodyHidingPlace = kHidingPlaceCount - 1;
inline constexpr int kInventorySlots = 6;

struct RoomState {
  GridLayer<std::uint8_t> roomGrid{};     // glyph of the object or creature on the cell
  GridLayer<std::uint8_t> featureGrid{};  // glyph of what blocks the cell; kFree is floor
  GridLayer<std::string> nameGrid{};      // name of the thing on the cell, " " for none

  // A thing that blocks the way (a creature, a body) lies on `cell`: its
  // glyph in the first two layers, its name in the third.
  void PutBlocking(MapCell cell, std::uint8_t glyph, const std::string& name) {
    roomGrid[cell.row][cell.col] = glyph;
    featureGrid[cell.row][cell.col] = glyph;
    nameGrid[cell.row][cell.col] = name;
  }
  // Nothing lies on `cell` any more, in any layer.
  void ClearCell(MapCell cell) { PutBlocking(cell, kFree, " "); }

  std::string roomName;
  std::array<RoomCode, 6> exits{};  // bottom, top, right, left, up, down
  int wallColor = 7;

  // Glyphs of the doorway stretches as drawn: top and bottom walls for grid
  // columns 6..15 (index 0..9), left and right walls for rows 4..7 (0..3);
  // ' ' is an open doorway.
  std::array<std::uint8_t, 10> topWall{};
  std::array<std::uint8_t, 10> bottomWall{};
  std::array<std::uint8_t, 4> leftWall{};
  std::array<std::uint8_t, 4> rightWall{};

  std::array<HidingPlace, kHidingPlaceCount> hidingPlaces{};  // entries 1..7 at index 0..6
  int hidingCount = 1;  // number (1-based) of the entry the next listed name goes to
  int panelLine = 0;    // names printed in the side list so far
  bool mazeBlink = false;

  std::array<std::uint8_t, kInventorySlots> inventory{};  // glyphs of carried things, ' ' when empty
  std::string deadDescription;

  // Whether one of the carrying slots holds the thing with this glyph.
  bool Carries(std::uint8_t glyph) const {
    for (const std::uint8_t slot : inventory) {
      if (slot == glyph) return true;
    }
    return false;
  }
};

// Exit slots of RoomState::exits.
namespace exit_slot {
inline constexpr int kBottom = 0;
inline constexpr int kTop = 1;
inline constexpr int kRight = 2;
inline constexpr int kLeft = 3;
inline constexpr int kUp = 4;
inline constexpr int kDown = 5;
}  // namespace exit_slot

}  // namespace morglub
