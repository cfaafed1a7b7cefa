// One picture of the whole display as the window shows it: 640x400 pixels,
// each 0x00RRGGBB. A 40-column page has its cells twice as wide; each pixel
// of the 320x200 picture mode is a 2x2 block.
#pragma once

#include <cstdint>
#include <vector>

namespace morglub {

struct Frame {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;

  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0);

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
  void Set(int x, int y, std::uint32_t rgb) { pixels[static_cast<std::size_t>(y * kWidth + x)] = rgb; }
  friend bool operator==(const Frame&, const Frame&) = default;
};

// The colour display's 16 colours (brown, not dark yellow, for colour 6).
std::uint32_t PcColorRgb(int pcColor);

}  // namespace morglub
