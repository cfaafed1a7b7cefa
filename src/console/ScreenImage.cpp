/*
 * Reads and writes the screen-image file. ParseScreenImage checks that the header fits, that the
 * segment is one of the two display segments, and that the promised count of bytes follows, then
 * copies exactly that many bytes. EncodeScreenImage writes the marker, the segment, offset and
 * count words, then the data. ReadWord and WriteWord handle the little-endian word order.
 */
#include "console/ScreenImage.h"

#include "console/RunTimeFailure.h"

namespace morglub {
namespace {

std::uint16_t ReadWord(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Low byte first: the bytes 0x00 0xB8 read as 0xB800.
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void WriteWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

ScreenImage ParseScreenImage(std::span<const std::uint8_t> bytes, const std::string& fileName) {
  if (bytes.size() < kScreenImageHeaderSize) {
    throw RunTimeFailure("the picture file " + fileName + " is too short to hold its header (" +
                         std::to_string(bytes.size()) + " bytes)");
  }
  ScreenImage image;
  image.segment = ReadWord(bytes, 1);
  image.offset = ReadWord(bytes, 3);
  // Bytes after the promised count are ignored.
  const std::size_t count = ReadWord(bytes, 5);
  if (image.segment != kColorDisplaySegment && image.segment != kMonoDisplaySegment) {
    throw RunTimeFailure("the picture file " + fileName + " is damaged: it is not a copy of display memory");
  }
  // The size is at least kScreenImageHeaderSize here, so this subtraction cannot wrap.
  if (bytes.size() - kScreenImageHeaderSize < count) {
    throw RunTimeFailure("the picture file " + fileName + " is cut short: it promises " + std::to_string(count) +
                         " bytes and holds " + std::to_string(bytes.size() - kScreenImageHeaderSize));
  }
  image.data.assign(bytes.begin() + kScreenImageHeaderSize,
                    bytes.begin() + static_cast<std::ptrdiff_t>(kScreenImageHeaderSize + count));
  return image;
}

std::vector<std::uint8_t> EncodeScreenImage(const ScreenImage& image) {
  std::vector<std::uint8_t> out;
  out.reserve(kScreenImageHeaderSize + image.data.size());
  // Byte 0 is the marker. Segment, offset and count follow at bytes 1, 3 and 5, the places
  // ParseScreenImage reads them from.
  out.push_back(kScreenImageMarker);
  WriteWord(out, image.segment);
  WriteWord(out, image.offset);
  WriteWord(out, static_cast<std::uint16_t>(image.data.size()));
  out.insert(out.end(), image.data.begin(), image.data.end());
  return out;
}

}  // namespace morglub
