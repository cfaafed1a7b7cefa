/*
 * Holds the display as plain data: a row-major vector of kRows times width cells, the cursor, and
 * an interlaced four-colour pixel array with its background and palette. Every mutator raises
 * version_, so a front end compares Version() to decide when to redraw. Reset rebuilds the cells
 * for a new width and also clears the picture. Cell coordinates start at 1. Positions outside the
 * screen are clamped or ignored and never throw.
 */
#include "console/Screen.h"

#include <algorithm>

namespace morglub {

Screen::Screen() { Reset(ScreenMode::Text, 80, Cell{}); }

void Screen::Reset(ScreenMode mode, int width, Cell blank) {
  mode_ = mode;
  width_ = width;
  // At, Put and FillRows index (row - 1) * width_ + (col - 1), so width_ must be set before this
  // resize.
  cells_.assign(static_cast<std::size_t>(kRows * width_), blank);
  cursorRow_ = 1;
  cursorCol_ = 1;
  ClearPicture();
  ++version_;
}

Cell Screen::At(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > width_) return Cell{};
  // Row 2, column 1 at width 80 is index 80.
  return cells_[static_cast<std::size_t>((row - 1) * width_ + (col - 1))];
}

void Screen::Put(int row, int col, Cell cell) {
  if (row < 1 || row > kRows || col < 1 || col > width_) return;
  cells_[static_cast<std::size_t>((row - 1) * width_ + (col - 1))] = cell;
  ++version_;
}

void Screen::FillRows(int fromRow, int toRow, Cell cell) {
  // Rows are clamped, so FillRows(0, 30) fills all 25 rows. When fromRow is past toRow nothing is
  // filled, but version_ still rises.
  fromRow = std::max(fromRow, 1);
  toRow = std::min(toRow, kRows);
  for (int row = fromRow; row <= toRow; ++row) {
    for (int col = 1; col <= width_; ++col) {
      cells_[static_cast<std::size_t>((row - 1) * width_ + (col - 1))] = cell;
    }
  }
  ++version_;
}

void Screen::SetCursor(int row, int col) {
  cursorRow_ = std::clamp(row, 1, kRows);
  cursorCol_ = std::clamp(col, 1, width_);
  ++version_;
}

void Screen::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  ++version_;
}

void Screen::WriteTextMemory(std::size_t offset, std::span<const std::uint8_t> bytes) {
  const std::size_t pageBytes = cells_.size() * 2;
  for (std::size_t i = 0; i < bytes.size() && offset + i < pageBytes; ++i) {
    // Each cell takes two bytes: an even offset is its code and an odd one its attribute. Offset
    // 161 is the attribute of cell 80, which is row 2, column 1 at width 80.
    Cell& cell = cells_[(offset + i) / 2];
    ((offset + i) % 2 == 0 ? cell.code : cell.attribute) = bytes[i];
  }
  ++version_;
}

void Screen::WritePictureMemory(std::size_t offset, std::span<const std::uint8_t> bytes) {
  if (offset >= pictureMemory_.size()) return;
  // Copies as many bytes as fit and drops those past the end of picture memory.
  const std::size_t count = std::min(bytes.size(), pictureMemory_.size() - offset);
  std::copy_n(bytes.begin(), count, pictureMemory_.begin() + static_cast<std::ptrdiff_t>(offset));
  ++version_;
}

void Screen::WritePictureMemory(std::size_t offset, std::uint8_t value) {
  if (offset >= pictureMemory_.size()) return;
  pictureMemory_[offset] = value;
  ++version_;
}

void Screen::ClearPicture() {
  pictureMemory_.fill(0);
  ++version_;
}

int Screen::PixelColor(int x, int y) const {
  if (x < 0 || x >= kPixelWidth || y < 0 || y >= kPixelHeight) return 0;
  // Even pixel rows start at 0 and odd ones at kOddRowsOffset, each row 80 bytes of four pixels.
  // Pixel (5, 3) is at 0x2000 + 1 * 80 + 1 = 0x2051, with shift 6 - 2 = 4.
  const std::size_t offset = (y % 2 ? kOddRowsOffset : 0) +
                             static_cast<std::size_t>((y / 2) * kBytesPerPixelRow + x / 4);
  const int shift = 6 - 2 * (x % 4);  // the leftmost pixel is in the high bits
  return (pictureMemory_[offset] >> shift) & 3;
}

void Screen::SetPictureColors(int background, int palette) {
  // Both values are masked, not clamped: a background of 17 becomes 1.
  pictureBackground_ = background & 15;
  picturePalette_ = palette & 1;
  ++version_;
}

}  // namespace morglub
