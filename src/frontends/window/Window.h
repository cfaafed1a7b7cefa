// The window front end (SDL2): shows the console's screen as the PC's colour
// display did, scaled by whole numbers, reads the keyboard with its function
// and keypad keys, and keeps game time by the wall clock, sleeping (never
// spinning) whenever the game waits. It redraws only when the screen or its
// blink phase changes, and then only the cells that changed. F12 saves the
// screen as a PNG, Alt+Enter toggles full screen; closing the window stops
// the game as Ctrl-C does.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "console/Platform.h"
#include "console/Screen.h"
#include "frontends/window/PicturePlace.h"

namespace morglub {

// There is no display to open a window on (or the window cannot be made).
struct WindowUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The exit status of a game stopped by closing its window, as for Ctrl-C.
inline constexpr int kWindowClosedStatus = 130;

struct WindowSettings {
  std::filesystem::path screenshotFolder = ".";
  std::filesystem::path fontFile;
};

class Window : public Clock, public Keyboard {
 public:
  // Opens the window; throws WindowUnavailable without a display and
  // FontError when the font cannot be read.
  explicit Window(const WindowSettings& settings);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The screen to show; set once the console exists.
  void Attach(const Screen& screen);

  // Clock: seconds since midnight, never running backwards.
  double Now() const override;
  void SleepUntil(double until) override;

  // Keyboard.
  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override;

  // The console bell: the terminal the game was started from rings, if any.
  void Bell();

  // How many times the frame was drawn anew, when (game time) it was last
  // and how many of its pixels that drew, and where the last screenshot went
  // (for tests and measurements).
  long RedrawCount() const;
  // Where the frame was last put in the window's pixels.
  PicturePlace PlaceShown() const;
  double LastRedrawTime() const;
  long LastRedrawArea() const;
  std::optional<std::filesystem::path> LastScreenshot() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morglub
