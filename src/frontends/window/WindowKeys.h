// What SDL's keyboard events mean to the game: the same keystrokes as the
// terminal gives (characters as code page 437 codes; cursor keys, keypad and
// F1..F10 as the PC's extended keys; Alt+1..Alt+0 for F1..F10), plus the
// window's own keys. Pure, so it is tested without a display.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/Platform.h"

namespace morglub {

enum class WindowCommand { kNone, kToggleFullScreen, kScreenshot };

struct WindowKey {
  std::optional<KeyPress> key;
  WindowCommand command = WindowCommand::kNone;
  // The text SDL may send right after this key press belongs to it and is
  // not typed as well (keypad digits with NumLock on, Alt+digit).
  bool swallowsText = false;
  friend bool operator==(const WindowKey&, const WindowKey&) = default;
};

// A key pressed (or repeated) with modifiers `mod` (SDL_Keymod bits).
WindowKey MapKeyDown(SDL_Keycode sym, std::uint16_t mod);

// Text typed (UTF-8) as keystrokes; characters without a code page 437
// glyph are dropped.
std::vector<KeyPress> MapTypedText(std::string_view utf8);

}  // namespace morglub
