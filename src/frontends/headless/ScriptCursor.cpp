/*
 * Steps through a script: NextKey passes screen steps and finished idles until it reaches a key or
 * a running idle, and a counted key step stays current until pressed that many times.
 */
#include "frontends/headless/ScriptCursor.h"

namespace morglub {

std::optional<double> ScriptCursor::IdleEnd(double now) {
  if (Done() || steps_[next_].kind != ScriptStep::Kind::Idle) return std::nullopt;
  // Fixed on the first ask; later calls keep that end.
  if (!idleEnd_) idleEnd_ = now + steps_[next_].seconds;
  return idleEnd_;
}

std::optional<KeyPress> ScriptCursor::NextKey(double now, const std::function<void()>& screen) {
  while (!Done()) {
    const ScriptStep& step = steps_[next_];
    switch (step.kind) {
      case ScriptStep::Kind::Screen:
        if (screen) screen();
        ++next_;
        break;
      case ScriptStep::Kind::Idle:
        if (now < *IdleEnd(now)) return std::nullopt;
        idleEnd_.reset();
        ++next_;
        break;
      case ScriptStep::Kind::Key:
        // With times 3, the step returns its key on three calls before next_ moves on.
        if (++pressed_ >= step.times) {
          pressed_ = 0;
          ++next_;
        }
        return step.key;
    }
  }
  return std::nullopt;
}

void ScriptCursor::FinishBeforeNextKey(const std::function<void()>& screen) {
  for (; !Done() && steps_[next_].kind != ScriptStep::Kind::Key; ++next_) {
    if (steps_[next_].kind == ScriptStep::Kind::Screen && screen) screen();
  }
  next_ = steps_.size();
}

}  // namespace morglub
