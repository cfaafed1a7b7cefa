// If the program crashes (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT,
// or an exception nobody catches) while the game owns the terminal, gives
// the terminal and standard error back before the process ends, so that the
// player's shell is not left without echo on the alternate screen. Only
// async-signal-safe calls run in the handler: the saved settings and the
// reset text are prepared beforehand.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string>

namespace morglub {

class CrashGuard {
 public:
  // `terminal`: the descriptor of the terminal, `shellModes` its settings
  // before the game took it, `resetSequence` the text that ends the full
  // screen mode, `savedStderr` the standard error to put back (-1: none).
  CrashGuard(int terminal, const termios& shellModes, const std::string& resetSequence, int savedStderr);
  ~CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;

 private:
  struct sigaction previous_[6] = {};
};

}  // namespace morglub
