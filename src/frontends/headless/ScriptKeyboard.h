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
  // Starts the idle of the current step if it has not begun yet.
  double IdleEnd();

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  int pressed_ = 0;  // how often the current key step has been pressed
  std::optional<double> idleEnd_;
  VirtualClock& clock_;
  std::ostream& dumps_;
  const Screen* screen_ = nullptr;
};

}  // namespace morglub
