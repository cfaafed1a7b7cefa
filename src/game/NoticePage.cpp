#include "game/NoticePage.h"

#include <string_view>

#include "console/Console.h"

namespace morglub {
namespace {

constexpr int kHeadingRow = 8;
constexpr int kNoticeColumn = 5;
constexpr int kNoticeWidth = 72;

// Prints `text` from `row` on, broken between words so that no line is
// longer than the notice is wide; returns the row after the last line.
int PrintWrapped(Console& console, int row, std::string_view text) {
  while (!text.empty()) {
    std::size_t cut = text.size();
    if (cut > kNoticeWidth) {
      cut = text.rfind(' ', kNoticeWidth);
      if (cut == std::string_view::npos || cut == 0) cut = kNoticeWidth;  // one long word: break it
    }
    console.Locate(row++, kNoticeColumn);
    console.PrintText(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return row;
}

}  // namespace

void ShowNoticePage(Console& console, const std::string& heading, const std::vector<std::string>& paragraphs,
                    const std::string& closing) {
  console.SetScreenMode(0);
  console.SetWidth(80);
  console.SetColor(7, 0);
  console.ClearScreen();
  console.Locate(kHeadingRow, kNoticeColumn);
  console.PrintText(heading);
  int row = kHeadingRow + 2;
  for (const std::string& paragraph : paragraphs) row = PrintWrapped(console, row, paragraph);
  console.Locate(row + 1, kNoticeColumn);
  console.PrintText(closing);
  console.WaitNewKey();
}

}  // namespace morglub
