#include "frontends/terminal/Terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "frontends/terminal/CrashGuard.h"
#include "frontends/terminal/Curses.h"
#include "frontends/terminal/CursesSession.h"
#include "frontends/terminal/KeyReader.h"
#include "frontends/terminal/ScreenPainter.h"
#include "frontends/terminal/SignalPipe.h"
#include "frontends/terminal/StderrSilencer.h"
#include "frontends/terminal/WallClock.h"

namespace morglub {
namespace {

// The settings of the terminal before the game takes it; throws when the
// game is not on a terminal at all.
termios ShellModes() {
  termios modes = {};
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO) || tcgetattr(STDIN_FILENO, &modes) != 0) {
    throw std::runtime_error("morglub needs a terminal; for scripted runs use --headless --script FILE");
  }
  return modes;
}

// Wide characters in and out need the user's locale.
bool UseLocale() {
  std::setlocale(LC_CTYPE, "");
  return true;
}

// Rounded up, so that waking at the timeout finds the time reached.
timespec Timeout(double seconds) {
  const auto nanoseconds = static_cast<long long>(std::ceil(std::max(seconds, 0.0) * 1e9));
  return timespec{static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
}

}  // namespace

struct Terminal::Impl {
  // Standard error is silenced first, before anything can write there.
  StderrSilencer silencer;
  termios shellModes = ShellModes();
  bool usesUserLocale = UseLocale();  // before ncurses starts
  // Installed before ncurses starts, so that it leaves these signals to us.
  SignalPipe signals;
  CursesSession session{stdout, stdin};
  CrashGuard crashGuard{STDIN_FILENO, shellModes, CursesSession::LeavingSequence(), silencer.SavedDescriptor()};
  ScreenPainter painter{session.Depth()};
  KeyReader keys;
  WallClock clock;
  const Screen* screen = nullptr;
  std::function<void()> afterFirstScreen;
  int endingSignal = 0;

  // Stops the game once a signal asked for it (again on every later call,
  // should anything try to carry on); follows a change of terminal size.
  void CheckSignals() {
    const SignalPipe::Arrivals arrivals = signals.Take();
    if (arrivals.endingSignal != 0 && endingSignal == 0) endingSignal = arrivals.endingSignal;
    if (endingSignal != 0) throw PowerOff{128 + endingSignal, true};
    if (arrivals.resized) FollowResize();
  }

  void FollowResize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resizeterm(size.ws_row, size.ws_col);
    }
    // What the terminal shows after a resize is anyone's guess: draw it all.
    clearok(curscr, TRUE);
    painter.ForceRepaint();
  }

  void Present() {
    if (screen == nullptr) return;
    if (painter.Paint(*screen)) {
      wnoutrefresh(stdscr);
      doupdate();
    }
  }

  // Called as a wait begins, the screen just drawn.
  void RunAfterFirstScreen() {
    if (!afterFirstScreen || screen == nullptr) return;
    const std::function<void()> task = std::move(afterFirstScreen);
    afterFirstScreen = nullptr;
    task();
  }

  void ReadKeys() {
    const bool resized = keys.ReadAvailable();
    if (resized) {
      // ncurses has taken the new size already; only the drawing is left.
      clearok(curscr, TRUE);
      painter.ForceRepaint();
      Present();
    }
  }

  // Sleeps until `until` (game time) or a signal; with `watchKeys` also
  // until input arrives. Returns whether input is ready.
  bool Sleep(double until, bool watchKeys) {
    pollfd watched[2] = {{signals.ReadEnd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    const nfds_t count = watchKeys ? 2 : 1;
    const double remaining = until - clock.Now();
    if (remaining <= 0) return false;
    const bool forever = std::isinf(remaining);
    const timespec timeout = forever ? timespec{} : Timeout(remaining);
    const int ready = ppoll(watched, count, forever ? nullptr : &timeout, nullptr);
    if (ready <= 0) return false;  // timed out, or interrupted: the caller looks again
    if (watchKeys && (watched[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      // The terminal is gone (its window closed): as good as switched off.
      endingSignal = SIGHUP;
    }
    return watchKeys && (watched[1].revents & POLLIN) != 0;
  }
};

Terminal::Terminal() : impl_(std::make_unique<Impl>()) {}

Terminal::~Terminal() = default;

void Terminal::Attach(const Screen& screen) {
  impl_->screen = &screen;
  impl_->painter.ForceRepaint();
  impl_->Present();
}

double Terminal::Now() const { return impl_->clock.Now(); }

void Terminal::AfterFirstScreen(std::function<void()> task) { impl_->afterFirstScreen = std::move(task); }

void Terminal::SleepUntil(double until) {
  impl_->CheckSignals();
  impl_->Present();
  impl_->RunAfterFirstScreen();
  while (impl_->clock.Now() < until) {
    impl_->Sleep(until, false);
    impl_->CheckSignals();
    impl_->Present();
  }
}

std::optional<KeyPress> Terminal::Poll() {
  impl_->CheckSignals();
  impl_->Present();
  if (impl_->painter.TooSmall()) return std::nullopt;  // keys wait until the game can be seen
  if (!impl_->keys.HasKeys()) impl_->ReadKeys();
  return impl_->keys.Next();
}

void Terminal::WaitForKey(double deadline) {
  impl_->CheckSignals();
  impl_->Present();
  impl_->RunAfterFirstScreen();
  while ((impl_->painter.TooSmall() || !impl_->keys.HasKeys()) && impl_->clock.Now() < deadline) {
    // While the terminal is too small only a resize or a signal wakes us.
    const bool watchKeys = !impl_->painter.TooSmall();
    if (impl_->Sleep(deadline, watchKeys)) impl_->ReadKeys();
    impl_->CheckSignals();
    impl_->Present();
  }
}

void Terminal::DiscardTyped() { impl_->keys.Discard(); }

void Terminal::Bell() { beep(); }

}  // namespace morglub
