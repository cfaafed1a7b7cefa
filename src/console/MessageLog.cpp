#include "console/MessageLog.h"

#include <cerrno>
#include <cstdio>

#include "console/Cp437.h"

namespace morglub {

MessageLog::MessageLog(const Clock& clock, double origin, std::ostream& out)
    : clock_(clock), origin_(origin), out_(out) {}

void MessageLog::TextWritten(int row, int col, std::string_view cp437Text) {
  if (row < 20 || row > 22) return;
  if (cp437Text.find_first_not_of(' ') == std::string_view::npos) return;
  char head[64];
  std::snprintf(head, sizeof head, "%.3f %d %d ", clock_.Now() - origin_, row, col);
  std::string text;
  for (const char c : cp437Text) AppendUtf8(text, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  out_ << head << text << '\n' << std::flush;
  if (!out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

}  // namespace morglub
