// Where a script stands as its keys are typed: the headless keyboard and
// the replay of a recording both walk a script through it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "console/Platform.h"
#include "frontends/headless/Script.h"

namespace morglub {

class ScriptCursor {
 public:
  explicit ScriptCursor(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  bool Done() const { return next_ >= steps_.size(); }
  // The next key, once the idle lines before it have passed by `now`; the
  // screen lines on the way are given to `screen`. Nothing while an idle
  // lasts, or when the script is done.
  std::optional<KeyPress> NextKey(double now, const std::function<void()>& screen);
  // When the idle line the script stands at ends (it begins at `now` if it
  // has not begun yet); nothing when a key or a checkpoint is next.
  std::optional<double> IdleEnd(double now);
  // Gives every screen line before the next key line to `screen`, then ends
  // the script.
  void FinishBeforeNextKey(const std::function<void()>& screen);

 private:
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  int pressed_ = 0;  // how often the current key step has been pressed
  std::optional<double> idleEnd_;
};

}  // namespace morglub
