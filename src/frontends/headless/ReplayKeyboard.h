// Plays a recorded game back on a real terminal or window, at the pace it
// was played: the recording's keys go to the game when it asks for a key,
// its idle lines pass in real time, and any key the player presses stops
// the replay (the machine is switched off: nothing is saved).
#pragma once

#include <optional>
#include <vector>

#include "console/Platform.h"
#include "frontends/headless/ScriptCursor.h"

namespace morglub {

class ReplayKeyboard : public Keyboard {
 public:
  ReplayKeyboard(std::vector<ScriptStep> steps, Keyboard& player, const Clock& clock);

  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override { player_.DiscardTyped(); }
  void GameEnding() override { player_.GameEnding(); }

 private:
  ScriptCursor script_;
  Keyboard& player_;
  const Clock& clock_;
};

}  // namespace morglub
