/*
 * Maps the PC's 16 colours and text attribute bytes onto a terminal's colours. ChooseColorDepth
 * picks a depth from what ncurses reports, TerminalColor converts one colour, and StyleFor gives
 * each cell a pair plus bold, blink and reverse. ColorPairsFor lists the pairs to register once;
 * both it and StyleFor number pairs through PairNumber, so any pair a cell asks for is either pair
 * 0 or one that was registered.
 */
#include "frontends/terminal/Colors.h"

#include <array>

namespace morglub {
namespace {

constexpr int kWhite = 7;

// The PC numbers its colours blue-green-red, ANSI red-green-blue: PC blue (1)
// is ANSI 4, PC brown (6) is ANSI yellow (3).
constexpr std::array<int, 8> kAnsiForPc = {0, 4, 2, 6, 1, 5, 3, 7};

// The PC's palette (0000AA, 00AA00, ..., AA5500 brown, 555555, ..., FFFFFF)
// as the nearest colours of the xterm 256-colour cube and grey ramp.
constexpr std::array<int, 16> kXterm256ForPc = {16, 19, 34, 37, 124, 127, 130, 248,
                                                240, 63, 83, 87, 203, 207, 227, 231};

bool Bright(int pcColor) { return (pcColor & 8) != 0; }

// Numbered so that white on black, the most common cell, is pair 0.
int PairNumber(int foreground, int background, ColorDepth depth) {
  // Each background owns a row of 8 or 16 pairs, and XOR with white puts foreground 7 first in its
  // row. For example, red (4) on blue (1) at eight colours gives 1*8 + (4^7) = 11, and white on
  // black gives 0.
  if (depth == ColorDepth::kEight) return (background & 7) * 8 + ((foreground & 7) ^ kWhite);
  return (background & 15) * 16 + ((foreground & 15) ^ kWhite);
}

int ColorCount(ColorDepth depth) { return depth == ColorDepth::kEight ? 8 : 16; }

}  // namespace

ColorDepth ChooseColorDepth(bool hasColors, int colors, int colorPairs) {
  if (!hasColors) return ColorDepth::kNone;
  // A full square of pairs is needed: 16x16 = 256 for 16 or 256 colours, and 8x8 = 64 for eight.
  if (colors >= 256 && colorPairs >= 256) return ColorDepth::kFull;
  if (colors >= 16 && colorPairs >= 256) return ColorDepth::kSixteen;
  if (colors >= 8 && colorPairs >= 64) return ColorDepth::kEight;
  return ColorDepth::kNone;
}

int TerminalColor(int pcColor, ColorDepth depth) {
  pcColor &= 15;
  switch (depth) {
    case ColorDepth::kNone: return -1;
    case ColorDepth::kEight: return kAnsiForPc[pcColor & 7];
    // The bright bit adds 8, so yellow (14) becomes ANSI 3 + 8 = 11.
    case ColorDepth::kSixteen: return kAnsiForPc[pcColor & 7] + (Bright(pcColor) ? 8 : 0);
    case ColorDepth::kFull: return kXterm256ForPc[pcColor];
  }
  return -1;
}

CellStyle StyleFor(int foreground, int background, bool blink, ColorDepth depth) {
  foreground &= 15;
  background &= 15;
  CellStyle style;
  style.blink = blink;
  switch (depth) {
    case ColorDepth::kNone:
      style.bold = Bright(foreground);
      style.reverse = (background & 7) != 0;
      break;
    case ColorDepth::kEight:
      // PairNumber drops bit 3 at this depth, so bold alone carries the brightness.
      style.bold = Bright(foreground);
      style.pair = PairNumber(foreground, background, depth);
      break;
    case ColorDepth::kSixteen:
    case ColorDepth::kFull: style.pair = PairNumber(foreground, background, depth); break;
  }
  return style;
}

CellStyle StyleForAttribute(unsigned char attribute, ColorDepth depth) {
  // The low nibble is the foreground, bits 4-6 the background and bit 7 blink: 0x9E is yellow on
  // blue, blinking.
  return StyleFor(attribute & 15, (attribute >> 4) & 7, (attribute & 0x80) != 0, depth);
}

std::vector<ColorPair> ColorPairsFor(ColorDepth depth) {
  std::vector<ColorPair> pairs;
  if (depth == ColorDepth::kNone) return pairs;
  const int count = ColorCount(depth);
  for (int background = 0; background < count; ++background) {
    for (int foreground = 0; foreground < count; ++foreground) {
      const int pair = PairNumber(foreground, background, depth);
      if (pair == 0) continue;
      pairs.push_back({pair, TerminalColor(foreground, depth), TerminalColor(background, depth)});
    }
  }
  return pairs;
}

ColorPair DefaultColors(ColorDepth depth) { return {0, TerminalColor(kWhite, depth), TerminalColor(0, depth)}; }

}  // namespace morglub
