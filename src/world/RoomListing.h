// The notation the room table is written in, close to how the rooms were
// first drawn up on paper: glyphs over single cells, lines and rectangles,
// then the labelled cells in side-list order. ExpandListing turns one room so
// written into its record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/RoomTable.h"

namespace morglub::listing {

// A filled rectangle of grid cells, inclusive on both ends.
struct Area {
  int rowFrom = 0;
  int rowTo = 0;
  int colFrom = 0;
  int colTo = 0;
};

// (r, c)
constexpr Area At(int row, int col) { return {row, row, col, col}; }

struct RowRun {
  int from;
  int to;
  // "row r cols a-b" and "rows a-b x cols c-d"
  constexpr Area Cols(int colFrom, int colTo) const { return {from, to, colFrom, colTo}; }
};
constexpr RowRun Row(int row) { return {row, row}; }
constexpr RowRun Rows(int from, int to) { return {from, to}; }

struct ColRun {
  int col;
  // "col c rows a-b"
  constexpr Area Rows(int rowFrom, int rowTo) const { return {rowFrom, rowTo, col, col}; }
};
constexpr ColRun Col(int col) { return {col}; }

// One glyph and every place it is drawn.
struct GlyphAreas {
  std::uint8_t glyph;
  std::vector<Area> areas;
};

struct Label {
  std::string_view text;
  int row;
  int col;
};

struct Doors {
  std::uint8_t top;
  std::uint8_t bottom;
  std::uint8_t right;
  std::uint8_t left;
};

// "-" is an empty exit, as the plan writes it.
using Exits = std::array<std::string_view, 6>;

struct RoomListing {
  std::string_view code;
  std::string_view name;
  Exits exits;
  int wallColor;
  Doors doors;
  std::vector<GlyphAreas> cells;
  std::vector<Label> labels;
  std::vector<WallChange> wallChanges;
};

// The record of a listed room: every unlabelled cell, then the labelled cells
// in listed order, each with the glyph drawn on it, then the closing cell.
// Throws std::logic_error for a label on a cell that has no glyph, or a cell
// outside the room.
RoomRecord ExpandListing(const RoomListing& listing);

}  // namespace morglub::listing
