/*
 * Turns a RoomListing, written as rectangles and labels, into the flat cell list of a RoomRecord.
 * Areas are expanded cell by cell in listed order. Labelled cells are skipped in that pass and
 * appended afterwards in label order, each with the glyph that GlyphAt finds for it, and the
 * closing cell ends the list. A malformed listing throws std::logic_error while the table is being
 * built.
 */
#include "world/RoomListing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "state/RoomState.h"

namespace morglub::listing {
namespace {

// Both ends of each range are included.
bool Contains(const Area& area, int row, int col) {
  return row >= area.rowFrom && row <= area.rowTo && col >= area.colFrom && col <= area.colTo;
}

// A linear scan of the labels, run once for every cell an area expands to.
bool IsLabelled(const RoomListing& listing, int row, int col) {
  return std::any_of(listing.labels.begin(), listing.labels.end(), [&](const Label& label) { return label.row == row && label.col == col; });
}

// The glyph drawn last on the cell, as a cell given twice is drawn twice.
std::optional<std::uint8_t> GlyphAt(const RoomListing& listing, int row, int col) {
  // Stays empty when no area covers the cell, and ExpandListing rejects such a label.
  std::optional<std::uint8_t> glyph;
  for (const GlyphAreas& group : listing.cells) {
    for (const Area& area : group.areas) {
      if (Contains(area, row, col)) glyph = group.glyph;
    }
  }
  return glyph;
}

void CheckInsideRoom(const RoomListing& listing, const Area& area) {
  // Rejects cells outside rows 1..kGridRows or columns 1..kGridCols, and reversed ranges such as
  // Row(4).Cols(17, 4).
  if (area.rowFrom < 1 || area.rowTo > kGridRows || area.colFrom < 1 || area.colTo > kGridCols ||
      area.rowFrom > area.rowTo || area.colFrom > area.colTo) {
    throw std::logic_error("room " + std::string(listing.code) + " lists cells outside the room");
  }
}

}  // namespace

RoomRecord ExpandListing(const RoomListing& listing) {
  RoomRecord record;
  record.code = std::string(listing.code);
  record.name = std::string(listing.name);
  for (std::size_t slot = 0; slot < listing.exits.size(); ++slot) {
    // A "-" becomes kNoExit; any other exit code is copied exactly as written.
    record.exits[slot] = std::string(listing.exits[slot] == "-" ? kNoExit : listing.exits[slot]);
  }
  record.wallColor = listing.wallColor;
  record.topDoorGlyph = listing.doors.top;
  record.bottomDoorGlyph = listing.doors.bottom;
  record.rightDoorGlyph = listing.doors.right;
  record.leftDoorGlyph = listing.doors.left;
  record.wallChanges = listing.wallChanges;

  // Unlabelled cells first: their order does not matter, and keeping them
  // away from the labelled ones means no blank label overwrites a name.
  for (const GlyphAreas& group : listing.cells) {
    for (const Area& area : group.areas) {
      CheckInsideRoom(listing, area);
      // Overlapping areas push a shared cell once per area, so it is drawn twice and the later
      // glyph shows.
      for (int row = area.rowFrom; row <= area.rowTo; ++row) {
        for (int col = area.colFrom; col <= area.colTo; ++col) {
          if (!IsLabelled(listing, row, col)) record.cells.push_back({row, col, group.glyph, " "});
        }
      }
    }
  }
  // A label on a cell that several areas cover takes the glyph of the last of those areas.
  for (const Label& label : listing.labels) {
    const auto glyph = GlyphAt(listing, label.row, label.col);
    if (!glyph) {
      throw std::logic_error("room " + std::string(listing.code) + " labels a blank cell: " + std::string(label.text));
    }
    record.cells.push_back({label.row, label.col, *glyph, std::string(label.text)});
  }
  // The closing cell follows the labels, so it is always the final entry.
  record.cells.push_back(kClosingCell);
  return record;
}

}  // namespace morglub::listing
