// Reading the screen and picture sources: numbered lines, comments, framed
// rows, and the errors that point at the file and line of a mistake.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morglub {

// A mistake in a source file; what() reads "file:line: message", the way a
// compiler reports, so the build log points straight at it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& fileName, int lineNumber, const std::string& message);
};

struct SourceLine {
  int number = 0;  // 1-based, as an editor counts
  std::string text;
};

class SourceText {
 public:
  // `contents` is the whole file; carriage returns before line ends are dropped.
  SourceText(std::string fileName, std::string_view contents);

  const std::string& FileName() const { return fileName_; }

  // The next line that is neither blank nor a comment ('#' first), or false at
  // the end of the file.
  bool NextStatement(SourceLine& line);
  // The next line as it stands, or an error naming `what` was expected when
  // the file ends first.
  SourceLine NextRaw(const std::string& what);
  // The line number after the last line, for errors at the end of the file.
  int EndLineNumber() const;

  [[noreturn]] void Fail(int lineNumber, const std::string& message) const;

  // The cells of a row written between two '|' marks, as Unicode code points;
  // exactly `width` cells or an error.
  std::u32string FramedRow(const SourceLine& line, std::size_t width, const std::string& what) const;

 private:
  std::string fileName_;
  std::vector<SourceLine> lines_;
  std::size_t next_ = 0;
};

// Splits a statement into words separated by blanks. From the third word on,
// a word starting with '#' begins a remark that runs to the end of the line
// (the second word may be the letter '#' itself).
std::vector<std::string> SplitWords(std::string_view text);

// UTF-8 to code points; false on a malformed sequence.
bool DecodeUtf8(std::string_view text, std::u32string& out);

// The code page 437 code drawn with `glyph`, or -1 when no code has it. A
// blank is code 32 (never 0 or 255, which look the same).
int Cp437CodeOf(char32_t glyph);

// A code point as the reader would type it into an error report: the
// character itself and its U+ number.
std::string DescribeCodePoint(char32_t codePoint);

}  // namespace morglub
