#include "frontends/terminal/PictureRaster.h"

#include <algorithm>
#include <array>
#include <utility>

#include "console/Screen.h"

namespace morglub {
namespace {

constexpr int kTextColumns = 40;
constexpr int kTextRows = Screen::kRows;
// A text cell of the picture mode is 8x8 pixels: no finer than that.
constexpr int kMaxCellHeight = 4;

// Background pixels count a third as much as drawn ones: a line one pixel
// wide still shows when four pixels become one, a stray dot among fifteen
// of background does not.
constexpr int kDrawnWeight = 3;

int ProminentColor(const PixelGrid& source, int x0, int x1, int y0, int y1) {
  std::array<int, 4> counts{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) ++counts[static_cast<std::size_t>(source.At(x, y) & 3)];
  }
  int best = 0;
  int bestScore = counts[0];
  for (int color = 1; color < 4; ++color) {
    const int score = kDrawnWeight * counts[static_cast<std::size_t>(color)];
    // A drawn colour wins a tie with the background, not with another one.
    if (score > bestScore || (best == 0 && score > 0 && score == bestScore)) {
      best = color;
      bestScore = score;
    }
  }
  return best;
}

// The source span [from, to) that output index i of n stands for, never empty.
std::pair<int, int> Span(int i, int n, int sourceSize) {
  const int from = i * sourceSize / n;
  const int to = std::max(from + 1, (i + 1) * sourceSize / n);
  return {from, std::min(to, sourceSize)};
}

}  // namespace

PixelGrid PixelsOf(const Screen& screen) {
  PixelGrid grid{Screen::kPixelWidth, Screen::kPixelHeight, {}};
  grid.colors.resize(static_cast<std::size_t>(grid.width * grid.height));
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      grid.colors[static_cast<std::size_t>(y * grid.width + x)] = static_cast<std::uint8_t>(screen.PixelColor(x, y));
    }
  }
  return grid;
}

PixelGrid Downsample(const PixelGrid& source, int width, int height) {
  PixelGrid out{width, height, {}};
  out.colors.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    const auto [y0, y1] = Span(y, height, source.height);
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1] = Span(x, width, source.width);
      out.colors[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(ProminentColor(source, x0, x1, y0, y1));
    }
  }
  return out;
}

int PictureLayout::Columns() const { return kTextColumns * cellWidth; }
int PictureLayout::Rows() const { return kTextRows * cellHeight; }

std::optional<PictureLayout> ChoosePictureLayout(int terminalColumns, int terminalRows) {
  const int cellHeight = std::min({terminalRows / kTextRows, terminalColumns / (2 * kTextColumns), kMaxCellHeight});
  if (cellHeight >= 1) return PictureLayout{2 * cellHeight, cellHeight};
  // Narrower than 80: squeezed sideways, but every text cell still shows.
  if (terminalColumns >= kTextColumns && terminalRows >= kTextRows) return PictureLayout{1, 1};
  return std::nullopt;
}

int PictureColor(int index, int background, int palette) {
  static constexpr std::array<int, 3> kOddPalette = {3, 5, 7};   // cyan, magenta, white
  static constexpr std::array<int, 3> kEvenPalette = {2, 4, 6};  // green, red, brown
  if (index <= 0 || index > 3) return background & 15;
  return (palette & 1 ? kOddPalette : kEvenPalette)[static_cast<std::size_t>(index - 1)];
}

}  // namespace morglub
