// Draws the console's screen onto the ncurses standard screen: the text
// cells centred in the terminal, the picture mode as half-block pixels with
// its text over them, or a request for a bigger terminal when it is too
// small. Needs a current ncurses screen with its colour pairs set up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frontends/terminal/Colors.h"

namespace morglub {

class Screen;

class ScreenPainter {
 public:
  explicit ScreenPainter(ColorDepth depth);

  // Draws `screen` into stdscr (the caller refreshes) if it changed since
  // the last call or a full repaint was asked for.
  // Returns whether anything was drawn.
  bool Paint(const Screen& screen);
  // The next Paint draws everything, e.g. after the terminal was resized.
  void ForceRepaint() { forced_ = true; }

  // The text shown when the terminal is smaller than `columns` x `rows`.
  static std::string TooSmallMessage(int columns, int rows);
  // Whether the last paint found the terminal too small for the game: the
  // player cannot see the game, so keys wait until he can.
  bool TooSmall() const { return tooSmall_; }

 private:
  void PaintText(const Screen& screen, int top, int left, bool monochrome);
  void PaintPicture(const Screen& screen, int terminalRows, int terminalColumns);
  void PaintTooSmall(int columns, int rows, int terminalRows, int terminalColumns);
  void PutCell(int y, int x, wchar_t glyph, const CellStyle& style);
  void ShowCursor(bool visible);

  ColorDepth depth_;
  std::array<wchar_t, 256> glyphs_;
  bool forced_ = true;
  bool painted_ = false;
  bool tooSmall_ = false;
  std::uint64_t paintedVersion_ = 0;
  int cursorShown_ = -1;  // as curs_set last set it; -1 before the first call
};

}  // namespace morglub
