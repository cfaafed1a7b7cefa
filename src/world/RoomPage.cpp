#include "world/RoomPage.h"

#include <string>

#include "console/Console.h"
#include "console/Waits.h"

namespace morglub {

void LocateCell(Console& console, int row, int col) {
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

void SayAWhile(Console& console, std::string_view text) {
  Say(console, text);
  ClearMessageLines(console);
}

void Notice(Console& console, std::string_view text) {
  console.Locate(room_page::kNoticeRow, room_page::kMessageCol);
  console.PrintText(text);
}

}  // namespace morglub
