// Turns the signals that end or resize the game into bytes on a pipe, so a
// sleep or a wait for a key (poll) wakes up for them and the game can stop
// at a safe point instead of inside the signal handler. One at a time.
#pragma once

#include <signal.h>

namespace morglub {

class SignalPipe {
 public:
  // Catches SIGINT, SIGTERM, SIGHUP and SIGWINCH until destroyed.
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // Becomes readable when a signal arrived.
  int ReadEnd() const { return readEnd_; }

  struct Arrivals {
    int endingSignal = 0;  // the first of SIGINT, SIGTERM, SIGHUP; 0 if none
    bool resized = false;
  };
  // Takes what arrived since the last call; never waits.
  Arrivals Take();

 private:
  int readEnd_ = -1;
  int writeEnd_ = -1;
  struct sigaction previous_[4] = {};
};

}  // namespace morglub
