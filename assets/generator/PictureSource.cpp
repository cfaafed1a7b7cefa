// The picture: one letter per pixel, packed into the CGA's interleaved memory.
#include <map>

#include "ScreenSource.h"

namespace morglub {
namespace {

// Odd pixel rows start here in the image; even rows start at 0.
constexpr std::size_t kOddRowsOffset = 0x2000;
// 320 pixels at two bits each make 80 bytes per pixel row.
constexpr int kBytesPerPixelRow = kPictureWidth / 4;

// A legend entry: the colour 0..3 and the line it was given on, so a repeated letter can name its
// first line.
struct PixelEntry {
  int colour = 0;
  int lineNumber = 0;
};

void ReadPixel(const SourceText& source, const SourceLine& line, const std::vector<std::string>& words,
               std::map<char32_t, PixelEntry>& legend) {
  if (words.size() != 3) source.Fail(line.number, "a pixel colour is written \"pixel <letter> <colour 0..3>\"");
  std::u32string letter;
  if (!DecodeUtf8(words[1], letter) || letter.size() != 1 || letter[0] == U'|') {
    source.Fail(line.number, "a pixel colour is named by one character other than '|', not \"" + words[1] + "\"");
  }
  if (words[2].size() != 1 || words[2][0] < '0' || words[2][0] > '3') {
    source.Fail(line.number, "pixel colour \"" + words[2] + "\" is not 0..3");
  }
  // try_emplace keeps the first entry, so a repeat is reported against the line that set it.
  const auto [existing, added] = legend.try_emplace(letter[0], PixelEntry{words[2][0] - '0', line.number});
  if (!added) {
    source.Fail(line.number, "pixel " + DescribeCodePoint(letter[0]) + " was already given on line " +
                                 std::to_string(existing->second.lineNumber));
  }
}

}  // namespace

ScreenImage CompilePicture(SourceText& source) {
  std::map<char32_t, PixelEntry> legend;
  std::vector<SourceLine> rows;
  SourceLine line;
  while (source.NextStatement(line)) {
    const auto words = SplitWords(line.text);
    if (words[0] == "pixel") {
      ReadPixel(source, line, words, legend);
    } else if (words.size() == 1 && words[0] == "pixels") {
      if (!rows.empty()) {
        // NextRaw takes the rows straight after "pixels", so that opening line is the one before
        // the first row.
        source.Fail(line.number, "the pixels were already given on line " + std::to_string(rows.front().number - 1));
      }
      // The rows are read raw: a blank or '#' line inside the block counts as a row and fails its
      // frame check below.
      for (int y = 1; y <= kPictureHeight; ++y) rows.push_back(source.NextRaw("pixel row " + std::to_string(y)));
    } else {
      source.Fail(line.number, "expected \"pixel ...\" or \"pixels\", not \"" + line.text + "\"");
    }
  }
  if (rows.empty()) source.Fail(source.EndLineNumber(), "the picture has no \"pixels\" block");

  // Even pixel rows from offset 0, odd ones from 0x2000; the last 192 bytes
  // of each half are not shown and stay 0.
  ScreenImage image{kColorDisplaySegment, 0, std::vector<std::uint8_t>(kPictureBytes)};
  // Rows are checked only after every statement is read, so pixel lines may also follow the block.
  for (int y = 0; y < kPictureHeight; ++y) {
    const auto pixels = source.FramedRow(rows[y], kPictureWidth, "pixel row " + std::to_string(y + 1));
    // Example: y = 3 is odd, so it starts at 0x2000 + 1 * 80 = 0x2050.
    const std::size_t rowStart = (y % 2 ? kOddRowsOffset : 0) + static_cast<std::size_t>(y / 2) * kBytesPerPixelRow;
    for (int x = 0; x < kPictureWidth; ++x) {
      const auto pixel = legend.find(pixels[x]);
      if (pixel == legend.end()) {
        source.Fail(rows[y].number, "column " + std::to_string(x + 1) + ": pixel " + DescribeCodePoint(pixels[x]) +
                                        " is not in the legend");
      }
      // Four pixels a byte, the leftmost in the high bits.
      const int shift = 6 - 2 * (x % 4);
      // Example: x = 5 gives shift 4 and byte rowStart + 1, and colour 3 sets 0x30. The bytes
      // start zeroed, so OR fills them.
      image.data[rowStart + x / 4] |= static_cast<std::uint8_t>(pixel->second.colour << shift);
    }
  }
  return image;
}

}  // namespace morglub
