/*
 * Turns each caught signal into one byte on a non-blocking pipe. OnSignal writes the signal number
 * to the write end held in gWriteEnd, and Take drains the read end into an Arrivals. The
 * constructor installs the handler for the four signals in kCaught and saves the old actions in
 * previous_ under the same index. The destructor restores those actions before it closes the pipe.
 */
#include "frontends/terminal/SignalPipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace morglub {
namespace {

constexpr int kCaught[4] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH};

volatile sig_atomic_t gWriteEnd = -1;

void OnSignal(int signal) {
  // errno is put back because the handler can interrupt code between a call and that code's errno
  // check.
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  // A full pipe already holds a wake-up; the byte may be dropped.
  [[maybe_unused]] const auto written = write(gWriteEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

SignalPipe::SignalPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot make the signal pipe");
  }
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  // The global is set before any handler is installed, so a handler never runs without a write
  // end.
  gWriteEnd = writeEnd_;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 4; ++i) sigaction(kCaught[i], &action, &previous_[i]);
}

SignalPipe::~SignalPipe() {
  for (int i = 0; i < 4; ++i) sigaction(kCaught[i], &previous_[i], nullptr);
  gWriteEnd = -1;
  close(readEnd_);
  close(writeEnd_);
}

SignalPipe::Arrivals SignalPipe::Take() {
  Arrivals arrivals;
  unsigned char bytes[64];
  for (;;) {
    const auto count = read(readEnd_, bytes, sizeof bytes);
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) {
      const int signal = bytes[i];
      if (signal == SIGWINCH) {
        arrivals.resized = true;
      } else if (arrivals.endingSignal == 0) {
        arrivals.endingSignal = signal;
      }
    }
  }
  return arrivals;
}

}  // namespace morglub
