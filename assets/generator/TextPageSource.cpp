// The text page: a block of glyphs and a parallel block of colour letters.
#include <map>
#include <optional>

#include "ScreenSource.h"

namespace morglub {
namespace {

// A legend entry: the attribute byte and the line that defined it, for the duplicate message.
struct ColourEntry {
  std::uint8_t attribute = 0;
  int lineNumber = 0;
};

// "0".."max" as a number, or nothing.
std::optional<int> SmallNumber(const std::string& word, int max) {
  // At most two digits, so the value stays within 99 before the max check; "07" is read as 7.
  if (word.empty() || word.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

void ReadColour(const SourceText& source, const SourceLine& line, const std::vector<std::string>& words,
                std::map<char32_t, ColourEntry>& legend) {
  // "blink" counts only as a sixth word; any other sixth word fails the form check.
  const bool blink = words.size() == 6 && words[5] == "blink";
  // The size test comes first, so words[3] is only read when there are five or six words.
  if ((words.size() != 5 && !blink) || words[3] != "on") {
    source.Fail(line.number, "a colour is written \"colour <letter> <foreground> on <background> [blink]\"");
  }
  std::u32string letter;
  if (!DecodeUtf8(words[1], letter) || letter.size() != 1 || letter[0] == U'|') {
    source.Fail(line.number, "a colour is named by one character other than '|', not \"" + words[1] + "\"");
  }
  const auto foreground = SmallNumber(words[2], 15);
  if (!foreground) source.Fail(line.number, "foreground \"" + words[2] + "\" is not a colour 0..15");
  const auto background = SmallNumber(words[4], 7);
  if (!background) source.Fail(line.number, "background \"" + words[4] + "\" is not a colour 0..7");
  // Blink is bit 7, the background bits 4..6 and the foreground bits 0..3: "14 on 1 blink" gives
  // 0x80 | 0x10 | 14 = 0x9E.
  const auto [existing, added] = legend.try_emplace(
      letter[0],
      ColourEntry{static_cast<std::uint8_t>((blink ? 0x80 : 0) | (*background << 4) | *foreground), line.number});
  if (!added) {
    source.Fail(line.number, "colour " + DescribeCodePoint(letter[0]) + " was already given on line " +
                                 std::to_string(existing->second.lineNumber));
  }
}

// The 25 rows after the line that opens a block; `earlier` is the block read
// before under the same name, which must be empty.
std::vector<SourceLine> ReadBlock(SourceText& source, const SourceLine& opener,
                                  const std::vector<SourceLine>& earlier) {
  // earlier.front() is the row right after the first opener, so its number minus one names that
  // opener's line.
  if (!earlier.empty()) {
    source.Fail(opener.number, "the block \"" + opener.text + "\" was already given on line " +
                                   std::to_string(earlier.front().number - 1));
  }
  std::vector<SourceLine> rows;
  // Rows are taken raw, blank and '#' lines included; their frames are checked later by
  // CompileTextPage.
  for (int row = 1; row <= kPageRows; ++row) rows.push_back(source.NextRaw("row " + std::to_string(row)));
  return rows;
}

}  // namespace

// Colour lines and the two blocks may come in any order; the rows are decoded only after the last
// statement, so a colour defined after the blocks still applies.
ScreenImage CompileTextPage(SourceText& source) {
  std::map<char32_t, ColourEntry> legend;
  std::vector<SourceLine> glyphRows;
  std::vector<SourceLine> colourRows;
  SourceLine line;
  while (source.NextStatement(line)) {
    const auto words = SplitWords(line.text);
    if (words[0] == "colour") {
      ReadColour(source, line, words, legend);
    } else if (words.size() == 1 && words[0] == "glyphs") {
      glyphRows = ReadBlock(source, line, glyphRows);
    } else if (words.size() == 1 && words[0] == "colours") {
      colourRows = ReadBlock(source, line, colourRows);
    } else {
      source.Fail(line.number, "expected \"colour ...\", \"glyphs\" or \"colours\", not \"" + line.text + "\"");
    }
  }
  // Each block is read whole or the file fails, so a non-empty block always has 25 rows for the
  // loop below.
  if (glyphRows.empty()) source.Fail(source.EndLineNumber(), "the page has no \"glyphs\" block");
  if (colourRows.empty()) source.Fail(source.EndLineNumber(), "the page has no \"colours\" block");

  ScreenImage image{kColorDisplaySegment, 0, std::vector<std::uint8_t>(kPageBytes)};
  for (int row = 0; row < kPageRows; ++row) {
    const std::string rowName = "row " + std::to_string(row + 1);
    // Both rows of a screen row are framed before any cell is read, so a frame error comes before
    // a cell error in that row.
    const auto glyphs = source.FramedRow(glyphRows[row], kPageColumns, "glyph " + rowName);
    const auto colours = source.FramedRow(colourRows[row], kPageColumns, "colour " + rowName);
    for (int col = 0; col < kPageColumns; ++col) {
      // Cp437CodeOf returns -1 when the glyph has no code.
      const int code = Cp437CodeOf(glyphs[col]);
      if (code < 0) {
        source.Fail(glyphRows[row].number, "column " + std::to_string(col + 1) + ": " + DescribeCodePoint(glyphs[col]) +
                                               " has no code page 437 code");
      }
      const auto colour = legend.find(colours[col]);
      if (colour == legend.end()) {
        source.Fail(colourRows[row].number, "column " + std::to_string(col + 1) + ": colour " +
                                                DescribeCodePoint(colours[col]) + " is not in the legend");
      }
      // Two bytes a cell, row by row, code then attribute: row 2, column 5 lands at (2 * 80 + 5) *
      // 2 = 330.
      const std::size_t at = static_cast<std::size_t>(row * kPageColumns + col) * 2;
      image.data[at] = static_cast<std::uint8_t>(code);
      image.data[at + 1] = colour->second.attribute;
    }
  }
  return image;
}

}  // namespace morglub
