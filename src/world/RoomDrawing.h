// The pieces of drawing that room entry is made of: the walls with their
// doorways, single furniture cells, the side list of names, and the objects
// that lie on a cell.
#pragma once

#include <cstdint>

namespace morglub {

struct Game;
struct RoomRecord;

inline constexpr int kBlinkingWhite = 23;

// A cell of the grid layers (rows 0..10, columns 0..20); anything else, such
// as a damaged game file's place, is a run-time failure.
void CheckGridCell(int row, int col);

// The twelve glyphs that mark a creature when an object is placed on a cell.
bool IsCreatureGlyph(std::uint8_t glyph);

// Draws the four walls of the room of `record` in game.room.wallColor (7 on a
// monochrome display) with the doorway stretches and the room's wall changes,
// and fills the door cell lists.
void DrawWalls(Game& game, const RoomRecord& record);

// Draws the FeatureGrid character of the cell at its screen place.
void DrawFeature(Game& game, int row, int col);

// Prints the cell's name in the side list and writes it to the current
// HidingPlaces entry.
void ListName(Game& game, int row, int col);

// Draws and lists the objects lying openly on the cell, or records object
// `objectNumber` as the content of the furniture on the cell.
void ShowObjectsAt(Game& game, int row, int col, int objectNumber);

}  // namespace morglub
