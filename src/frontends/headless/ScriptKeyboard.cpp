#include "frontends/headless/ScriptKeyboard.h"

#include <algorithm>

#include "frontends/headless/ScreenDump.h"

namespace morglub {

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptStep> steps, VirtualClock& clock, std::ostream& dumps)
    : script_(std::move(steps)), clock_(clock), dumps_(dumps) {}

void ScriptKeyboard::WriteScreen() {
  if (screen_) dumps_ << DumpScreen(*screen_) << std::flush;
}

std::optional<KeyPress> ScriptKeyboard::Poll() {
  const auto key = script_.NextKey(clock_.Now(), [this] { WriteScreen(); });
  if (!key && script_.Done()) throw PowerOff{0};
  return key;
}

void ScriptKeyboard::WaitForKey(double deadline) {
  if (script_.Done()) throw PowerOff{0};
  // A key or a checkpoint is ready now; an idle lets time pass.
  if (const auto idleEnd = script_.IdleEnd(clock_.Now())) clock_.SleepUntil(std::min(deadline, *idleEnd));
}

void ScriptKeyboard::GameEnding() {
  // The last screens of a game (the score card, the beaten screen) are taken
  // for every screen line before the next key; idle lines between them are
  // cut short.
  script_.FinishBeforeNextKey([this] { WriteScreen(); });
}

}  // namespace morglub
