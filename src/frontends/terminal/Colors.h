// The PC's 16 colours on a terminal's colours: which colour pair and which
// attributes draw a cell. Pure; the painter applies the result with ncurses.
#pragma once

#include <vector>

namespace morglub {

// What the terminal can show, from the best to none.
enum class ColorDepth {
  kNone,     // no colours: bold for bright, reverse for a coloured background
  kEight,    // 8 colours: bold stands in for the bright foregrounds
  kSixteen,  // 16 colours in the ANSI order
  kFull,     // 256 colours: the PC's own shades, whatever the terminal's theme
};

ColorDepth ChooseColorDepth(bool hasColors, int colors, int colorPairs);

// The terminal colour number that shows PC colour `pcColor` (0..15), or -1
// without colours. With fewer than 16 colours, bright colours give their dim
// form.
int TerminalColor(int pcColor, ColorDepth depth);

struct CellStyle {
  int pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// How to draw a PC foreground (0..15) on a background (0..15; text cells
// only use 0..7) with or without blink.
CellStyle StyleFor(int foreground, int background, bool blink, ColorDepth depth);
CellStyle StyleForAttribute(unsigned char attribute, ColorDepth depth);

// The colour pairs StyleFor uses, to be set up once. Pair 0 cannot be set
// like the others: it is white on black, the terminal's default colours as
// DefaultColors gives them.
struct ColorPair {
  int pair = 0;
  int foreground = 0;
  int background = 0;
};
std::vector<ColorPair> ColorPairsFor(ColorDepth depth);
ColorPair DefaultColors(ColorDepth depth);

}  // namespace morglub
