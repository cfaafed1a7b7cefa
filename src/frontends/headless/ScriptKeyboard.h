// The keyboard of a headless run: it types the script's keys when the game
// asks for a key, lets game time pass for its idle lines, writes the screen
// for its screen lines, and switches the machine off when the script is done.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include "console/Platform.h"
#include "console/Screen.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/ScriptCursor.h"
#include "frontends/headless/VirtualClock.h"

namespace morglub {

class ScriptKeyboard : public Keyboard {
 public:
  ScriptKeyboard(std::vector<ScriptStep> steps, VirtualClock& clock, std::ostream& dumps);

  // The screen that `screen` lines write; set once the console exists.
  void Attach(const Screen& screen) { screen_ = &screen; }

  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override {}  // script keys are typed only when asked for
  void GameEnding() override;

 private:
  void WriteScreen();

  ScriptCursor script_;
  VirtualClock& clock_;
  std::ostream& dumps_;
  const Screen* screen_ = nullptr;
};

}  // namespace morglub
