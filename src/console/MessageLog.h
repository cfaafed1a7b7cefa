// Writes every text the game puts on the message rows 20 to 22 that is not
// all blanks, as it is written: game time, row, column and the text as UTF-8.
// Read aloud by a speech program, it lets a blind player follow the game.
#pragma once

#include <ostream>

#include "console/Console.h"
#include "console/LogLines.h"

namespace morglub {

class MessageLog : public TextListener {
 public:
  MessageLog(const Clock& clock, double origin, std::ostream& out, LogPace pace);
  void TextWritten(int row, int col, std::string_view cp437Text) override;
  // Sends out what is still held back; call before asking for WriteError.
  void Finish();
  // Why the log could not be written (an errno value), 0 while all is well.
  int WriteError() const { return writeError_; }

 private:
  const Clock& clock_;
  double origin_;
  std::ostream& out_;
  LogPace pace_;
  std::string line_;  // kept to spare an allocation per line
  int writeError_ = 0;
};

}  // namespace morglub
