// Writes every sound as it starts (game time, frequency, sounding length; a
// console bell as BEEP) and passes it on to the real output.
#pragma once

#include <deque>
#include <ostream>
#include <string>

#include "console/LogLines.h"
#include "console/Platform.h"

namespace morglub {

class SoundLog : public SoundOut {
 public:
  // Times are written as seconds since `origin` (the start of the run).
  SoundLog(SoundOut& inner, const Clock& clock, double origin, std::ostream& out, LogPace pace);
  ~SoundLog() override;

  void Play(const Note& note) override;
  void Bell(double at) override;
  // Writes what has started by now; sounds still to come are never written.
  void Finish();
  // Why the log could not be written (an errno value), 0 while all is well.
  int WriteError() const { return writeError_; }

 private:
  struct Pending {
    Note sound;  // a bell has only its start
    bool bell = false;
  };

  void Add(const Pending& sound);
  void WriteStarted();
  void Flush();

  SoundOut& inner_;
  const Clock& clock_;
  double origin_;
  std::ostream& out_;
  LogPace pace_;
  std::deque<Pending> pending_;  // by start time; sounds of one time in the order given
  std::string line_;             // kept to spare an allocation per line
  int writeError_ = 0;
};


}  // namespace morglub
