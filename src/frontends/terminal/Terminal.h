// The terminal front end (ncursesw): draws the console's screen with code
// page 437 glyphs as Unicode in the 16 colours with blink, reads the keyboard
// with its function and keypad keys, and keeps game time by the wall clock,
// sleeping (never spinning) whenever the game waits.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "console/Platform.h"
#include "console/Screen.h"

namespace morglub {

class Terminal : public Clock, public Keyboard {
 public:
  // Takes over the terminal; throws std::runtime_error when there is none.
  Terminal();
  // Gives the terminal back as it was found.
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // The screen to draw; set once the console exists.
  void Attach(const Screen& screen);

  // Runs `task` once, at the first wait after the attached screen was drawn:
  // slow set-up (the sound device) that the first screen need not wait for.
  void AfterFirstScreen(std::function<void()> task);

  // Clock: seconds since midnight, never running backwards.
  double Now() const override;
  void SleepUntil(double until) override;

  // Keyboard.
  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override;

  // The console bell.
  void Bell();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morglub
