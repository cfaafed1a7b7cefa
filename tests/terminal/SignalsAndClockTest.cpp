// The pieces of the terminal front end that deal with the process rather than
// the screen: the clock, signals, standard error and crashes.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "frontends/terminal/CrashGuard.h"
#include "frontends/terminal/SignalPipe.h"
#include "frontends/terminal/StderrSilencer.h"
#include "frontends/terminal/Terminal.h"
#include "frontends/terminal/WallClock.h"

namespace morglub {
namespace {

// The first reading must lie within one day's worth of seconds, [0, 86400). A 50 ms sleep must
// then move the clock on by at least 0.05 s and by well under a second.
TEST(WallClockTest, StartsWithinTheDayAndFollowsRealTime) {
  const WallClock clock;
  const double first = clock.Now();
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 86400.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const double second = clock.Now();
  EXPECT_GE(second - first, 0.05);
  EXPECT_LT(second - first, 1.0);
  // A thousand back-to-back readings may repeat a value but must never go back. ASSERT stops at
  // the first step back rather than reporting a thousand failures.
  double previous = second;
  for (int i = 0; i < 1000; ++i) {
    const double now = clock.Now();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

// Polls with a zero timeout, so the check never blocks. It is true only when poll reports this one
// descriptor ready.
bool Readable(int fd) {
  pollfd watched{fd, POLLIN, 0};
  return poll(&watched, 1, 0) == 1;
}

// std::raise runs the handler before it returns, so the pipe has already been written to when the
// next line checks it.
TEST(SignalPipeTest, EndingSignalsAndResizesWakeThePipe) {
  SignalPipe signals;
  EXPECT_FALSE(Readable(signals.ReadEnd()));
  std::raise(SIGWINCH);
  ASSERT_TRUE(Readable(signals.ReadEnd()));
  // Take drains the pipe and reports what arrived since the last call: a resize flag, and the
  // first ending signal or 0 when none came.
  auto arrivals = signals.Take();
  EXPECT_TRUE(arrivals.resized);
  EXPECT_EQ(arrivals.endingSignal, 0);

  // Two ending signals arrive in one batch and only the earlier SIGTERM is reported. The resize
  // flag is already cleared by the previous Take, and the pipe is left empty, so a further Take
  // reports nothing.
  std::raise(SIGTERM);
  std::raise(SIGINT);
  arrivals = signals.Take();
  EXPECT_EQ(arrivals.endingSignal, SIGTERM);  // the first one counts
  EXPECT_FALSE(arrivals.resized);
  EXPECT_FALSE(Readable(signals.ReadEnd()));
  EXPECT_EQ(signals.Take().endingSignal, 0);
}

// Building and destroying a SignalPipe with nothing raised must leave SIGINT's handler as it found
// it. Only sa_handler is compared.
TEST(SignalPipeTest, PutsThePreviousHandlersBack) {
  struct sigaction before = {};
  sigaction(SIGINT, nullptr, &before);
  { SignalPipe signals; }
  struct sigaction after = {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// Points fd 2 at a file for one test, and back.
class StderrCapture {
 public:
  // Keeps a duplicate of the current fd 2, then points fd 2 at a fresh, truncated file. The file's
  // own descriptor is closed after dup2, because fd 2 now holds the file open.
  StderrCapture() : path_(::testing::TempDir() + "stderr-capture.txt") {
    original_ = dup(STDERR_FILENO);
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  // Puts the saved descriptor back on fd 2 and releases the duplicate, so later output reaches
  // whatever fd 2 was before the capture.
  ~StderrCapture() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }
  // Reads the file back by its path, so it holds every byte written through fd 2 while fd 2
  // pointed at the file.
  std::string Text() const {
    std::ifstream in(path_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes straight to fd 2 with write, bypassing stdio buffering. The text lands at once,
  // wherever fd 2 points at that moment.
  static void Say(const std::string& text) {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
  }

 private:
  std::string path_;
  int original_ = -1;
};

// The silencer must redirect fd 2 only for its lifetime and then restore exactly the descriptor it
// found, here the capture file. So only the middle text is lost.
TEST(StderrSilencerTest, HidesStandardErrorWhileAliveOnly) {
  StderrCapture capture;
  StderrCapture::Say("before ");
  {
    StderrSilencer silencer;
    StderrCapture::Say("audio warning ");
  }
  StderrCapture::Say("after");
  EXPECT_EQ(capture.Text(), "before after");
}

// Standard input is pointed at /dev/null, so Terminal finds no terminal and throws. Standard input
// is restored before any check runs. The final write shows that the failed constructor left fd 2
// where it was.
TEST(TerminalTest, RefusesToStartWithoutATerminalAndLeavesStandardErrorAlone) {
  StderrCapture capture;
  const int savedInput = dup(STDIN_FILENO);
  const int null = open("/dev/null", O_RDONLY);
  dup2(null, STDIN_FILENO);
  close(null);
  std::string message;
  try {
    Terminal terminal;
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  EXPECT_NE(message.find("needs a terminal"), std::string::npos) << message;
  EXPECT_NE(message.find("--headless --script"), std::string::npos) << message;
  StderrCapture::Say("still heard");
  EXPECT_EQ(capture.Text(), "still heard");
}

// A crash while the game owns a terminal: the child crashes, the parent
// finds the terminal's settings and screen given back.
TEST(CrashGuardTest, ACrashGivesTheTerminalBackAndStillEndsTheProcess) {
  // openpty gives a pseudo-terminal pair whose slave starts in its default cooked mode, as the
  // ECHO check confirms. Those settings stand for the shell's.
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios shellModes = {};
  ASSERT_EQ(tcgetattr(slave, &shellModes), 0);
  ASSERT_TRUE(shellModes.c_lflag & ECHO);

  // The crash happens in a forked child so that the test process survives. The child turns off
  // core dumps, puts the slave in raw mode as the game would, and raises SIGSEGV while the guard
  // is alive.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    termios gameModes = shellModes;
    cfmakeraw(&gameModes);
    tcsetattr(slave, TCSANOW, &gameModes);
    CrashGuard guard(slave, shellModes, "<leave full screen>", -1);
    std::raise(SIGSEGV);
    _exit(0);  // not reached: the crash must still end the process
  }
  // The child must die of SIGSEGV itself rather than exit normally. So the guard has to restore
  // the terminal and still let the signal end the process.
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);

  // Terminal settings belong to the pty, not to the process, so the parent can read from the slave
  // what the child's guard left. ECHO and ICANON, which cfmakeraw cleared, must be back on.
  termios after = {};
  ASSERT_EQ(tcgetattr(slave, &after), 0);
  EXPECT_TRUE(after.c_lflag & ECHO);
  EXPECT_TRUE(after.c_lflag & ICANON);
  char output[64] = {};
  // Non-blocking, so an empty master gives -1 instead of hanging, and the length guard turns that
  // into an empty string. The exact match also shows that nothing else was written.
  fcntl(master, F_SETFL, O_NONBLOCK);
  const auto length = read(master, output, sizeof output - 1);
  EXPECT_EQ(std::string(output, length > 0 ? static_cast<std::size_t>(length) : 0), "<leave full screen>");
  close(slave);
  close(master);
}

// This test has the same shape as the crash test, but a pipe stands for the real standard error
// that is kept aside while fd 2 is silenced.
TEST(CrashGuardTest, AnUncaughtExceptionIsReportedOnTheRealStandardError) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios shellModes = {};
  ASSERT_EQ(tcgetattr(slave, &shellModes), 0);
  int realStderr[2];
  ASSERT_EQ(pipe(realStderr), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The child keeps only the write end. The parent closes its own copy right after the fork, so
    // the parent's read loop reaches end of file once the child dies.
    close(realStderr[0]);
    // As while the game runs: standard error silenced, the original kept.
    const int null = open("/dev/null", O_WRONLY);
    // From here on fd 2 goes to /dev/null, so any report the parent sees must come through the
    // descriptor given to the guard.
    dup2(null, STDERR_FILENO);
    CrashGuard guard(slave, shellModes, "<leave>", realStderr[1]);
    try {
      throw std::runtime_error("the dungeon collapsed");
    } catch (...) {
      // std::terminate is called inside the catch block, so the exception is still the current one
      // when the terminate handler runs. The default path ends in abort, hence the SIGABRT check.
      std::terminate();  // as when nothing catches it
    }
    _exit(0);
  }
  close(realStderr[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);

  std::string said;
  char buffer[256];
  // Reads until end of file, which comes only when every write end is closed.
  for (ssize_t n; (n = read(realStderr[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  EXPECT_NE(said.find("the dungeon collapsed"), std::string::npos) << said;
  fcntl(master, F_SETFL, O_NONBLOCK);
  const auto length = read(master, buffer, sizeof buffer);
  // Only the first seven bytes are compared, so more output may follow the leave text.
  EXPECT_EQ(std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0).substr(0, 7), "<leave>");
  close(realStderr[0]);
  close(slave);
  close(master);
}

}  // namespace
}  // namespace morglub
