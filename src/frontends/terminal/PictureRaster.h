// The 320x200 four-colour picture brought down to the cells a terminal has:
// each terminal cell shows two pixels one above the other (the upper half
// block in the upper pixel's colour on the lower pixel's colour). Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace morglub {

class Screen;

// Colour indices 0..3 of a grid of pixels, row by row.
struct PixelGrid {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> colors;

  int At(int x, int y) const { return colors[static_cast<std::size_t>(y * width + x)]; }
};

PixelGrid PixelsOf(const Screen& screen);

// Each output pixel takes the colour that covers most of the source area it
// stands for, the background (0) counting a third as much as the drawn
// colours: so thin lines and light shading survive the shrinking instead of
// being lost to the empty space beside them.
PixelGrid Downsample(const PixelGrid& source, int width, int height);

// How the picture mode's 40x25 text cells lie on the terminal: each becomes
// cellWidth x cellHeight terminal cells. Twice as wide as high keeps the
// picture's shape, since a terminal cell is about twice as high as wide.
struct PictureLayout {
  int cellWidth = 2;
  int cellHeight = 1;
  int Columns() const;
  int Rows() const;
  friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

// The largest layout that fits, no finer than the picture's own pixels;
// nothing when not even 40x25 cells are there.
std::optional<PictureLayout> ChoosePictureLayout(int terminalColumns, int terminalRows);

// The PC colour (0..15) of picture colour `index` (0..3): 0 is the
// background, 1..3 come from the palette (odd: cyan, magenta, white; even:
// green, red, brown).
int PictureColor(int index, int background, int palette);

}  // namespace morglub
