/*
 * Maps grid cells to screen places and writes the message rows. These routines only locate the
 * cursor and print, so the colour in effect is whatever the caller last set.
 */
#include "world/RoomPage.h"

#include <string>

#include "console/Console.h"
#include "console/Waits.h"

namespace morglub {
namespace {

// Both message lines are cleared this far, the typed command's echo included.
constexpr std::size_t kMessageLineWidth = 36;

}  // namespace

void LocateCell(Console& console, int row, int col) {
  // Cell (1, 1), for example, lands on screen row 3, column 3.
  console.Locate(room_page::ScreenRow(row), room_page::ScreenCol(col), 0);
}

void DrawCell(Console& console, int row, int col, std::uint8_t glyph) {
  LocateCell(console, row, col);
  console.PrintText(std::string(1, static_cast<char>(glyph)));
}

void Say(Console& console, std::string_view text) {
  console.Locate(room_page::kMessageRow, room_page::kMessageCol);
  console.PrintText(text);
}

void WaitThenClearMessageLines(Console& console) {
  // The pause comes first, so the text stays readable before the blanks go down; the 36 cells from
  // column 3 reach past column 22 and so clear the echo too.
  WaitSeconds(console.GetClock(), 1);
  const std::string blanks(kMessageLineWidth, ' ');
  console.Locate(room_page::kNoticeRow, room_page::kMessageCol);
  console.PrintText(blanks);
  console.Locate(room_page::kMessageRow, room_page::kMessageCol);
  console.PrintText(blanks);
}

void SayAWhile(Console& console, std::string_view text) {
  Say(console, text);
  WaitThenClearMessageLines(console);
}

void Notice(Console& console, std::string_view text) {
  console.Locate(room_page::kNoticeRow, room_page::kMessageCol);
  console.PrintText(text);
}

}  // namespace morglub
