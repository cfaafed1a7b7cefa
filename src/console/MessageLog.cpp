/*
 * Formats each message-row write into one reused line buffer and sends it to the stream, keeping
 * the first failure for WriteError.
 */
#include "console/MessageLog.h"

#include <charconv>

#include "console/Cp437.h"

namespace morglub {

MessageLog::MessageLog(const Clock& clock, double origin, std::ostream& out, LogPace pace)
    : clock_(clock), origin_(origin), out_(out), pace_(pace) {}

void MessageLog::TextWritten(int row, int col, std::string_view cp437Text) {
  if (row < 20 || row > 22) return;
  if (cp437Text.find_first_not_of(' ') == std::string_view::npos) return;
  line_.clear();
  // Row 21, column 3, "HELLO" written 2.25 seconds past origin gives "2.250 21 3 HELLO".
  AppendSeconds(line_, clock_.Now() - origin_);
  char number[16];
  for (const int place : {row, col}) {
    line_ += ' ';
    line_.append(number, std::to_chars(number, number + sizeof number, place).ptr);
  }
  line_ += ' ';
  for (const char c : cp437Text) AppendUtf8(line_, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  line_ += '\n';
  out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  // With WhenFull the line may wait in the stream's buffer until Finish flushes it.
  if (pace_ == LogPace::LineByLine) out_.flush();
  NoteWriteError(out_, writeError_);
}

void MessageLog::Finish() {
  out_.flush();
  NoteWriteError(out_, writeError_);
}

}  // namespace morglub
