#include "frontends/headless/ReplayKeyboard.h"

#include <algorithm>

namespace morglub {

ReplayKeyboard::ReplayKeyboard(std::vector<ScriptStep> steps, Keyboard& player, const Clock& clock)
    : script_(std::move(steps)), player_(player), clock_(clock) {}

std::optional<KeyPress> ReplayKeyboard::Poll() {
  if (player_.Poll()) throw PowerOff{0};
  // Checkpoints are for headless runs; played to the end, the last screen
  // stays until the player's key.
  return script_.NextKey(clock_.Now(), nullptr);
}

void ReplayKeyboard::WaitForKey(double deadline) {
  if (!script_.Done()) {
    const auto idleEnd = script_.IdleEnd(clock_.Now());
    if (!idleEnd) return;  // the recording's key is ready now
    deadline = std::min(deadline, *idleEnd);
  }
  player_.WaitForKey(deadline);
}

}  // namespace morglub
