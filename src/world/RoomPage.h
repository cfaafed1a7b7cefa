// The room page: where the map, the side list and the message lines sit on the
// screen. Everything that writes on a room's screen goes through here.
#pragma once

#include <cstdint>
#include <string_view>

namespace morglub {

class Console;

namespace room_page {

// Grid cell (r, c) is drawn at screen row r + 2, column c + 2.
inline constexpr int ScreenRow(int gridRow) { return gridRow + 2; }
inline constexpr int ScreenCol(int gridCol) { return gridCol + 2; }

// Screen place of the side list: the room's name on row 1, then one named
// thing a line; names below kLastSideListRow are not printed, as the message
// lines start at row 20.
inline constexpr int kSideListColumn = 27;
inline constexpr int kRoomNameRow = 1;
inline constexpr int kFirstSideListRow = 2;
inline constexpr int kLastSideListRow = 19;

// The message lines: replies and events on row 21, fight lines, the locked
// door and titles on row 20, both from column 3; the typed command is echoed
// on row 20 from column 22.
inline constexpr int kMessageRow = 21;
inline constexpr int kNoticeRow = 20;
inline constexpr int kMessageCol = 3;
inline constexpr int kEchoRow = 20;
inline constexpr int kEchoCol = 22;

}  // namespace room_page

// Draws `glyph` on grid cell (row, col) in the current colour.
void DrawCell(Console& console, int row, int col, std::uint8_t glyph);

// Puts the cursor on grid cell (row, col), hidden.
void LocateCell(Console& console, int row, int col);

// Writes a reply or event on the message row.
void Say(Console& console, std::string_view text);

// Leaves the message lines a second to be read, then blanks 36 cells of both
// from column 3 in the current colours.
void WaitThenClearMessageLines(Console& console);

// Says `text`, leaves it the usual while to be read, then clears the message
// lines.
void SayAWhile(Console& console, std::string_view text);

// Writes a fight line, a locked door or a title on the row above.
void Notice(Console& console, std::string_view text);

}  // namespace morglub
