#include "frontends/terminal/CrashGuard.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace morglub {
namespace {

constexpr int kCrashSignals[6] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// What the handler needs, set up before any crash can happen.
struct Restoration {
  int terminal = -1;
  termios shellModes = {};
  char reset[256] = {};
  std::size_t resetLength = 0;
  int savedStderr = -1;
};
Restoration gRestoration;

std::terminate_handler gPreviousTerminate = nullptr;

void Restore() {
  const Restoration& r = gRestoration;
  if (r.terminal >= 0) {
    tcsetattr(r.terminal, TCSANOW, &r.shellModes);
    [[maybe_unused]] const auto written = write(r.terminal, r.reset, r.resetLength);
  }
  if (r.savedStderr >= 0) dup2(r.savedStderr, STDERR_FILENO);
}

void OnCrash(int signal) {
  Restore();
  // The handler was reset to the default on entry: this ends the process
  // the way the crash would have, core dump included.
  raise(signal);
}

// An exception nobody caught: the terminal back first, so that the message
// of the usual handler can be read.
[[noreturn]] void OnTerminate() {
  Restore();
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

}  // namespace

CrashGuard::CrashGuard(int terminal, const termios& shellModes, const std::string& resetSequence,
                       int savedStderr) {
  gRestoration.terminal = terminal;
  gRestoration.shellModes = shellModes;
  gRestoration.resetLength = std::min(resetSequence.size(), sizeof gRestoration.reset);
  std::memcpy(gRestoration.reset, resetSequence.data(), gRestoration.resetLength);
  gRestoration.savedStderr = savedStderr;

  struct sigaction action = {};
  action.sa_handler = OnCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int i = 0; i < 6; ++i) sigaction(kCrashSignals[i], &action, &previous_[i]);
  gPreviousTerminate = std::set_terminate(OnTerminate);
}

CrashGuard::~CrashGuard() {
  std::set_terminate(gPreviousTerminate);
  for (int i = 0; i < 6; ++i) sigaction(kCrashSignals[i], &previous_[i], nullptr);
  gRestoration.terminal = -1;
  gRestoration.savedStderr = -1;
}

}  // namespace morglub
