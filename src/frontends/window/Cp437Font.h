// The 256 glyphs of code page 437 as 8x16 bitmaps, the shape of the PC's
// colour text display. Read at run time from GNU Unifont's hex file (Debian
// package unifont), looked up through the game's own code-page table, so
// that codes 1..31 and 127 come out as the PC's pictures.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>

namespace morglub {

struct FontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Cp437Font {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;
  using Glyph = std::array<std::uint8_t, kHeight>;  // one byte per row, leftmost pixel in bit 7

  // Whether pixel (x, y) of the glyph of `code` is lit.
  bool Lit(std::uint8_t code, int x, int y) const {
    return (glyphs_[code][static_cast<std::size_t>(y)] & (0x80u >> x)) != 0;
  }
  void SetGlyph(std::uint8_t code, const Glyph& glyph) { glyphs_[code] = glyph; }

 private:
  std::array<Glyph, 256> glyphs_{};  // code 0 stays blank, as on the PC
};

// Reads the glyphs from Unifont's hex format ("263A:00000000...", 32 hex
// digits for an 8x16 glyph). Throws FontError naming `sourceName` when a
// glyph of the code page is missing or not 8 pixels wide.
Cp437Font ReadUnifontHex(std::istream& in, const std::string& sourceName);
Cp437Font LoadUnifontHex(const std::filesystem::path& file);

// Where the Debian package installs the font.
std::filesystem::path DefaultFontFile();

}  // namespace morglub
