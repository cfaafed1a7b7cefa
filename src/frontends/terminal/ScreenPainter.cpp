/*
 * Draws a Screen into the ncurses standard screen, and only when the screen's version changed or a
 * repaint was forced. Paint erases the window and then picks one of three painters: a wrapped
 * request for a bigger terminal, the picture mode as half-block pixels with its text blocks on
 * top, or the text cells centred. Every painter writes through PutCell, which turns a glyph and a
 * CellStyle into one ncurses cell. Each one ends with ShowCursor, which calls curs_set only when
 * the wanted state differs from the last one. The caller refreshes the terminal after a true
 * result.
 */
#include "frontends/terminal/ScreenPainter.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "console/Screen.h"
#include "frontends/terminal/Curses.h"
#include "frontends/terminal/Glyphs.h"
#include "frontends/terminal/PictureRaster.h"

namespace morglub {
namespace {

// Index into glyphs_ of the half block that the picture uses: its foreground shows the upper pixel
// and its background shows the lower one.
constexpr std::uint8_t kUpperHalfBlock = 223;
// Picture-mode text is read only from the first 40 columns of each screen row.
constexpr int kPictureTextColumns = 40;

// Code 0 counts as blank as well as a space, so neither one hides the picture under it.
bool IsBlank(std::uint8_t code) { return code == ' ' || code == 0; }

// Splits `text` into lines of at most `width` characters at the blanks.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  // Words are the runs between blanks, and a word longer than `width` gets a line to itself,
  // unbroken. For example, "ab cd ef" at width 5 gives "ab cd" (2+1+2 is not over 5) and then
  // "ef". Text with no words gives no lines.
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The width asked of the terminal, whatever the screen's own width is.
constexpr int kNeededColumns = 80;

}  // namespace

// glyphs_ maps each of the 256 cell codes to the wide character drawn for it.
ScreenPainter::ScreenPainter(ColorDepth depth) : depth_(depth), glyphs_(DrawableGlyphs()) {}

std::string ScreenPainter::TooSmallMessage(int columns, int rows) {
  return "Please make this terminal at least " + std::to_string(columns) + "x" + std::to_string(rows);
}

bool ScreenPainter::Paint(const Screen& screen) {
  // Nothing is drawn when this version was already drawn and no repaint was forced. The first call
  // always draws, because painted_ starts false.
  if (painted_ && !forced_ && screen.Version() == paintedVersion_) return false;
  painted_ = true;
  forced_ = false;
  paintedVersion_ = screen.Version();

  int terminalRows = 0;
  int terminalColumns = 0;
  getmaxyx(stdscr, terminalRows, terminalColumns);
  // The whole window is cleared first, so nothing of an earlier layout or size stays behind.
  werase(stdscr);
  // Every page of the game fits in 80x25; rooms on a colour display take 40
  // columns of it.
  tooSmall_ = terminalColumns < kNeededColumns || terminalRows < Screen::kRows;
  // tooSmall_ stays set until a later paint finds enough room. The message names the 80x25
  // minimum, not the terminal's size.
  if (tooSmall_) {
    PaintTooSmall(kNeededColumns, Screen::kRows, terminalRows, terminalColumns);
    return true;
  }
  if (screen.Mode() == ScreenMode::Picture) {
    PaintPicture(screen, terminalRows, terminalColumns);
  } else {
    // Centring: a 100x30 terminal with an 80-column screen gives top (30-25)/2 = 2 and left 10.
    // The size check above keeps both values non-negative.
    const int top = (terminalRows - Screen::kRows) / 2;
    const int left = (terminalColumns - screen.Width()) / 2;
    PaintText(screen, top, left, screen.Mode() == ScreenMode::MonoGraphics);
  }
  return true;
}

// Screen rows and columns are 1-based and the window's are 0-based, hence the -1 offsets.
void ScreenPainter::PaintText(const Screen& screen, int top, int left, bool monochrome) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= screen.Width(); ++col) {
      const Cell cell = screen.At(row, col);
      // The monochrome graphics pages are shown as plain white on black.
      const CellStyle style =
          monochrome ? StyleFor(7, 0, false, depth_) : StyleForAttribute(cell.attribute, depth_);
      PutCell(top + row - 1, left + col - 1, glyphs_[cell.code], style);
    }
  }
  // PutCell moves the ncurses cursor, so this move must come after all the cells to leave the
  // cursor where the screen wants it.
  if (screen.CursorVisible()) wmove(stdscr, top + screen.CursorRow() - 1, left + screen.CursorCol() - 1);
  ShowCursor(screen.CursorVisible());
}

void ScreenPainter::PaintPicture(const Screen& screen, int terminalRows, int terminalColumns) {
  // The layout decides how many terminal cells the picture takes and how big each text character's
  // block is.
  const PictureLayout layout = *ChoosePictureLayout(terminalColumns, terminalRows);
  const int top = (terminalRows - layout.Rows()) / 2;
  const int left = (terminalColumns - layout.Columns()) / 2;
  const int background = screen.PictureBackground();
  const int palette = screen.PicturePalette();
  // Each terminal row holds two pixel rows, so the picture is downsampled to twice the layout's
  // row count.
  const PixelGrid pixels = Downsample(PixelsOf(screen), layout.Columns(), layout.Rows() * 2);

  for (int y = 0; y < layout.Rows(); ++y) {
    for (int x = 0; x < layout.Columns(); ++x) {
      const int upperIndex = pixels.At(x, 2 * y);
      const int lowerIndex = pixels.At(x, 2 * y + 1);
      // Without colours, the two pixel indices pick an entry of kShades, which has four entries,
      // so the indices must stay within 0 to 3.
      if (depth_ == ColorDepth::kNone) {
        // No colours: the brighter of the two pixels as a shade.
        static constexpr std::array<std::uint8_t, 4> kShades = {' ', 176, 177, 178};
        const auto shade = kShades[static_cast<std::size_t>(std::max(upperIndex, lowerIndex))];
        PutCell(top + y, left + x, glyphs_[shade], StyleFor(7, 0, false, depth_));
        continue;
      }
      // Pixel indices become colours through the picture's background and palette.
      const int upper = PictureColor(upperIndex, background, palette);
      const int lower = PictureColor(lowerIndex, background, palette);
      // Two equal colours need no half block: a space in the background colour, which is the lower
      // pixel's, shows both pixels.
      const wchar_t glyph = upper == lower ? L' ' : glyphs_[kUpperHalfBlock];
      PutCell(top + y, left + x, glyph, StyleFor(upper, lower, false, depth_));
    }
  }

  // The text written in the picture mode covers its 8x8 pixels, as on the PC.
  const int backgroundColor = PictureColor(0, background, palette);
  // Each non-blank character of the picture's text clears its whole block to the background colour
  // and puts its glyph in the block's top-left cell. With 2x2 blocks, row 3 column 5 starts 4 rows
  // down and 8 columns in.
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= kPictureTextColumns; ++col) {
      const Cell cell = screen.At(row, col);
      if (IsBlank(cell.code)) continue;
      const int blockTop = top + (row - 1) * layout.cellHeight;
      const int blockLeft = left + (col - 1) * layout.cellWidth;
      const CellStyle blank = StyleFor(backgroundColor, backgroundColor, false, depth_);
      for (int dy = 0; dy < layout.cellHeight; ++dy) {
        for (int dx = 0; dx < layout.cellWidth; ++dx) PutCell(blockTop + dy, blockLeft + dx, L' ', blank);
      }
      // The low two bits of the attribute pick the text's picture colour.
      const int foreground = PictureColor(cell.attribute & 3, background, palette);
      PutCell(blockTop, blockLeft, glyphs_[cell.code], StyleFor(foreground, backgroundColor, false, depth_));
    }
  }
  // The cursor goes to the top-left cell of its character's block.
  if (screen.CursorVisible()) {
    wmove(stdscr, top + (screen.CursorRow() - 1) * layout.cellHeight,
          left + (screen.CursorCol() - 1) * layout.cellWidth);
  }
  ShowCursor(screen.CursorVisible());
}

void ScreenPainter::PaintTooSmall(int columns, int rows, int terminalRows, int terminalColumns) {
  // The width is kept at least 1, so a zero-column terminal still gets wrapped lines.
  const auto lines = WrapWords(TooSmallMessage(columns, rows), std::max(terminalColumns, 1));
  // When the lines outnumber the rows, top clamps to 0 and the loop drops the lines past the last
  // row. Characters past the last column are cut off as well.
  const int top = std::max(0, (terminalRows - static_cast<int>(lines.size())) / 2);
  const CellStyle style = StyleFor(7, 0, false, depth_);
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < terminalRows; ++i) {
    const std::string& line = lines[i];
    const int left = std::max(0, (terminalColumns - static_cast<int>(line.size())) / 2);
    for (int x = 0; x < static_cast<int>(line.size()) && left + x < terminalColumns; ++x) {
      PutCell(top + static_cast<int>(i), left + x, static_cast<wchar_t>(line[static_cast<std::size_t>(x)]), style);
    }
  }
  ShowCursor(false);
}

// Bold, blink and reverse map to ncurses attributes, and style.pair names the colour pair, which
// must already be set up.
void ScreenPainter::PutCell(int y, int x, wchar_t glyph, const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  // setcchar takes a null-terminated wide string, so one glyph plus the terminator makes one cell.
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, static_cast<short>(style.pair), nullptr);
  // Writing the bottom-right cell reports an error (the cursor cannot move
  // on), but the cell is drawn all the same.
  mvwadd_wch(stdscr, y, x, &cell);
}

// cursorShown_ starts at -1, which matches neither 0 nor 1, so the first call always reaches
// curs_set. Later calls with the same state do nothing.
void ScreenPainter::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (wanted == cursorShown_) return;
  curs_set(wanted);
  cursorShown_ = wanted;
}

}  // namespace morglub
