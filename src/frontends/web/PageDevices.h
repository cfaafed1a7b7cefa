// The page as the game's clock and keyboard: game time by the wall clock,
// keys from the page's key table, and the screen drawn into the canvas
// whenever it or its blink phase changes. Every wait suspends the game and
// gives the tab back to the browser until the time, a key or the next blink.
#pragma once

#include <optional>

#include "console/Platform.h"
#include "console/Screen.h"
#include "frontends/terminal/WallClock.h"
#include "frontends/web/FramePresenter.h"

namespace morglub {

// A key of the page's key table as the game receives it. The table sends
// the PC's extended keys as their scan codes, control keys as their codes and
// typed characters as Unicode code points (see web/keys.js).
std::optional<KeyPress> KeyFromPage(std::int32_t encoded);

class PageDevices : public Clock, public Keyboard {
 public:
  explicit PageDevices(const Cp437Font& font) : presenter_(font, *this) {}

  void Attach(const Screen& screen) { presenter_.Attach(screen); }

  double Now() const override { return clock_.Now(); }
  void SleepUntil(double until) override;

  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override;

 private:
  WallClock clock_;
  FramePresenter presenter_;
};

}  // namespace morglub
