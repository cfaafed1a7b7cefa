// The screen-image file: a 7-byte header (marker 0xFD, segment, offset, byte
// count, all little-endian) and a copy of display memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace morglub {

struct ScreenImage {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::vector<std::uint8_t> data;
};

inline constexpr std::uint8_t kScreenImageMarker = 0xFD;
inline constexpr std::uint16_t kColorDisplaySegment = 0xB800;
inline constexpr std::uint16_t kMonoDisplaySegment = 0xB000;
inline constexpr std::size_t kScreenImageHeaderSize = 7;

// Throws RunTimeFailure naming `fileName` when the file is shorter than its
// header says or names a destination outside display memory.
ScreenImage ParseScreenImage(std::span<const std::uint8_t> bytes, const std::string& fileName);

std::vector<std::uint8_t> EncodeScreenImage(const ScreenImage& image);

}  // namespace morglub
