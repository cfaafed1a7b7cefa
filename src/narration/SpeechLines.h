// Sentences written one a line to a stream (a file or standard output),
// with no times and no places, so that the same run gives the same bytes.
#pragma once

#include <ostream>

#include "console/LogLines.h"
#include "narration/SpeechOut.h"

namespace morglub {

class SpeechLines : public SpeechOut {
 public:
  SpeechLines(std::ostream& out, LogPace pace) : out_(out), pace_(pace) {}
  void Speak(std::string_view sentence) override;
  // Sends out what is still held back; call before asking for WriteError.
  void Finish();
  // Why the lines could not be written (an errno value), 0 while all is well.
  int WriteError() const { return writeError_; }

 private:
  std::ostream& out_;
  LogPace pace_;
  int writeError_ = 0;
};

}  // namespace morglub
