/*
 * Splits a source into numbered lines once and hands them out in order through one cursor that
 * NextStatement and NextRaw both advance, so a block's raw rows are whatever lines follow its
 * opening statement. Every error is thrown from Fail as a SourceError carrying the file name.
 * FramedRow, SplitWords, DecodeUtf8 and the other helpers read the text of a line without moving
 * the cursor.
 */
#include "SourceText.h"

#include <cstdio>
#include <unordered_map>

#include "console/Cp437.h"

namespace morglub {

SourceError::SourceError(const std::string& fileName, int lineNumber, const std::string& message)
    : std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + message) {}

// A final newline adds no empty line: "a\n" gives one line, "a\n\n" gives two.
SourceText::SourceText(std::string fileName, std::string_view contents) : fileName_(std::move(fileName)) {
  int number = 1;
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) end = contents.size();
    std::string_view text = contents.substr(start, end - start);
    // One '\r' is dropped, so files with CRLF endings read the same.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    lines_.push_back({number++, std::string(text)});
    start = end + 1;
  }
}

bool SourceText::NextStatement(SourceLine& line) {
  while (next_ < lines_.size()) {
    // The cursor also moves past skipped lines, so they are never seen again.
    const SourceLine& candidate = lines_[next_++];
    const auto first = candidate.text.find_first_not_of(" \t");
    if (first == std::string::npos || candidate.text[first] == '#') continue;
    line = candidate;
    return true;
  }
  return false;
}

SourceLine SourceText::NextRaw(const std::string& what) {
  if (next_ >= lines_.size()) Fail(EndLineNumber(), "the file ends where " + what + " should follow");
  return lines_[next_++];
}

int SourceText::EndLineNumber() const { return lines_.empty() ? 1 : lines_.back().number + 1; }

void SourceText::Fail(int lineNumber, const std::string& message) const {
  throw SourceError(fileName_, lineNumber, message);
}

std::u32string SourceText::FramedRow(const SourceLine& line, std::size_t width, const std::string& what) const {
  std::u32string cells;
  if (!DecodeUtf8(line.text, cells)) Fail(line.number, what + " is not valid UTF-8");
  // At least two cells are needed, so a lone '|' is refused rather than framing itself.
  if (cells.size() < 2 || cells.front() != U'|' || cells.back() != U'|') {
    Fail(line.number, what + " must start and end with '|'");
  }
  // Example: "|abc|" decodes to five cells and keeps the middle three.
  cells = cells.substr(1, cells.size() - 2);
  if (cells.size() != width) {
    Fail(line.number,
         what + " has " + std::to_string(cells.size()) + " cells between its '|' marks, not " + std::to_string(width));
  }
  return cells;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    auto end = text.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = text.size();
    // This is checked only once two words are kept, so "pixel # 2" keeps '#' as its letter, while
    // "colour a 1 on 0 # red" stops before the remark.
    if (words.size() >= 2 && text[start] == '#') break;
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

bool DecodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07;
      extra = 3;
    } else {
      return false;
    }
    // The extra bytes must all lie inside the text; extra is 0 for ASCII, which always fits.
    if (i + extra >= text.size()) return false;  // cut off at the end
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Example: 0xC3 0xA9 starts from 0x03, then (0x03 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

int Cp437CodeOf(char32_t glyph) {
  // Built on the first call.
  static const auto* const codes = [] {
    auto* map = new std::unordered_map<char32_t, int>;
    // Code 0 draws as a blank too; the first code met wins, so a blank is 32.
    for (int code = 1; code < 256; ++code) map->emplace(Cp437ToUnicode(static_cast<std::uint8_t>(code)), code);
    return map;
  }();
  const auto found = codes->find(glyph);
  return found == codes->end() ? -1 : found->second;
}

std::string DescribeCodePoint(char32_t codePoint) {
  std::string text = "'";
  AppendUtf8(text, codePoint);
  char number[16];
  // %04X pads to at least four hex digits, so 'A' reads "'A' (U+0041)".
  std::snprintf(number, sizeof number, "' (U+%04X)", static_cast<unsigned>(codePoint));
  return text + number;
}

}  // namespace morglub
