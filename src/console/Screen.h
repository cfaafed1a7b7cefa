// What the display shows: 25 rows of character cells, the cursor, and in the
// picture mode the 320x200 four-colour pixels. A pure model; the front ends
// draw it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace morglub {

enum class ScreenMode : int { Text = 0, Picture = 1, MonoGraphics = 10 };

// Attribute byte of a cell: bits 0-3 foreground, 4-6 background, 7 blink.
struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t attribute = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

inline constexpr std::uint8_t MakeAttribute(int foreground, int background) {
  // A foreground of 16..31 is colour (foreground - 16), blinking.
  const int blink = foreground >= 16 ? 0x80 : 0;
  return static_cast<std::uint8_t>(blink | ((background & 7) << 4) | (foreground & 15));
}

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kPixelWidth = 320;
  static constexpr int kPixelHeight = 200;
  // The CGA layout: even pixel rows from offset 0, odd ones from 0x2000.
  static constexpr std::size_t kPictureMemorySize = 0x4000;
  static constexpr std::size_t kOddRowsOffset = 0x2000;
  static constexpr int kBytesPerPixelRow = 80;

  Screen();

  ScreenMode Mode() const { return mode_; }
  int Width() const { return width_; }

  // Changes mode and width; every cell becomes a blank in `blank`'s colours.
  void Reset(ScreenMode mode, int width, Cell blank);

  // Rows 1..25, columns 1..Width(); outside positions read as a blank and
  // ignore writes.
  Cell At(int row, int col) const;
  void Put(int row, int col, Cell cell);
  // Text modes: the cells as display memory, a code byte then an attribute
  // byte for each, row after row from `offset`; bytes past the page are lost.
  void WriteTextMemory(std::size_t offset, std::span<const std::uint8_t> bytes);
  void FillRows(int fromRow, int toRow, Cell cell);

  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursor(int row, int col);
  void SetCursorVisible(bool visible);

  // Picture mode: the pixel memory, and the colour (0..3) of one pixel.
  const std::array<std::uint8_t, kPictureMemorySize>& PictureMemory() const { return pictureMemory_; }
  void WritePictureMemory(std::size_t offset, std::uint8_t value);
  void WritePictureMemory(std::size_t offset, std::span<const std::uint8_t> bytes);
  void ClearPicture();
  int PixelColor(int x, int y) const;
  int PictureBackground() const { return pictureBackground_; }
  int PicturePalette() const { return picturePalette_; }
  void SetPictureColors(int background, int palette);

  // Grows by one on every change, so a front end can tell when to redraw.
  std::uint64_t Version() const { return version_; }

 private:
  ScreenMode mode_ = ScreenMode::Text;
  int width_ = 80;
  std::vector<Cell> cells_;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorVisible_ = false;
  std::array<std::uint8_t, kPictureMemorySize> pictureMemory_{};
  int pictureBackground_ = 0;
  int picturePalette_ = 1;
  std::uint64_t version_ = 0;
};

}  // namespace morglub
