#include "frontends/headless/ScriptKeyboard.h"

#include <algorithm>

#include "frontends/headless/ScreenDump.h"

namespace morglub {

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptStep> steps, VirtualClock& clock, std::ostream& dumps)
    : steps_(std::move(steps)), clock_(clock), dumps_(dumps) {}

void ScriptKeyboard::WriteScreen() {
  if (screen_) dumps_ << DumpScreen(*screen_) << std::flush;
}

double ScriptKeyboard::IdleEnd() {
  if (!idleEnd_) idleEnd_ = clock_.Now() + steps_[next_].seconds;
  return *idleEnd_;
}

std::optional<KeyPress> ScriptKeyboard::Poll() {
  for (;;) {
    if (next_ >= steps_.size()) throw PowerOff{0};
    const ScriptStep& step = steps_[next_];
    switch (step.kind) {
      case ScriptStep::Kind::Screen:
        WriteScreen();
        ++next_;
        break;
      case ScriptStep::Kind::Idle:
        if (clock_.Now() < IdleEnd()) return std::nullopt;
        idleEnd_.reset();
        ++next_;
        break;
      case ScriptStep::Kind::Key:
        if (++pressed_ >= step.times) {
          pressed_ = 0;
          ++next_;
        }
        return step.key;
    }
  }
}

void ScriptKeyboard::WaitForKey(double deadline) {
  if (next_ >= steps_.size()) throw PowerOff{0};
  if (steps_[next_].kind != ScriptStep::Kind::Idle) return;  // a key or a checkpoint is ready now
  clock_.SleepUntil(std::min(deadline, IdleEnd()));
}

void ScriptKeyboard::GameEnding() {
  // The last screens of a game (the score card, the beaten screen) are taken
  // for every screen line before the next key; idle lines between them are
  // cut short.
  for (; next_ < steps_.size() && steps_[next_].kind != ScriptStep::Kind::Key; ++next_) {
    if (steps_[next_].kind == ScriptStep::Kind::Screen) WriteScreen();
  }
  next_ = steps_.size();
}

}  // namespace morglub
