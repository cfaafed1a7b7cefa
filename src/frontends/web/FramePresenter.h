// Draws the game's screen into the page's canvas as the window does (the
// same renderer, font and blink), and only when the screen, its width or
// mode, or its blink phase has changed since the last frame shown.
#pragma once

#include <cstdint>
#include <optional>

#include "console/Platform.h"
#include "console/Screen.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/Frame.h"
#include "frontends/window/FrameRenderer.h"

namespace morglub {

class FramePresenter {
 public:
  // `clock` gives the game time that the blink follows.
  FramePresenter(const Cp437Font& font, const Clock& clock) : font_(font), clock_(clock) {}

  void Attach(const Screen& screen);
  // Shows the screen if it changed; `force` shows it even when not.
  void Present(bool force = false);
  // The next game time at which the picture changes by itself.
  double NextChange() const;

 private:
  struct Shown {
    std::uint64_t version = 0;
    int width = 0;
    ScreenMode mode = ScreenMode::Text;
    BlinkPhase phase;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  const Cp437Font& font_;
  const Clock& clock_;
  const Screen* screen_ = nullptr;
  Frame frame_;
  std::optional<Shown> shown_;
};

}  // namespace morglub
