#include "frontends/window/WindowKeys.h"

#include <SDL_keyboard.h>

#include "console/Cp437.h"
#include "frontends/terminal/KeyDecoder.h"

namespace morglub {
namespace {

using ascii::kBackspace;
using ascii::kEnter;
using ascii::kEscape;

constexpr std::uint8_t kTab = 9;

// Keys that come without text of their own.
WindowKey Typed(std::uint8_t code) { return {KeyPress::Char(code), WindowCommand::kNone, false}; }
WindowKey ExtendedKey(std::uint8_t scanCode) { return {KeyPress::Extended(scanCode), WindowCommand::kNone, false}; }

// Cursor and editing keys.
std::optional<std::uint8_t> CursorScanCode(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_UP: return scan::kUp;
    case SDLK_DOWN: return scan::kDown;
    case SDLK_LEFT: return scan::kLeft;
    case SDLK_RIGHT: return scan::kRight;
    case SDLK_HOME: return scan::kHome;
    case SDLK_PAGEUP: return scan::kPgUp;
    case SDLK_END: return scan::kEnd;
    case SDLK_PAGEDOWN: return scan::kPgDn;
    case SDLK_INSERT: return scan::kIns;
    case SDLK_DELETE: return scan::kDel;
    default: return std::nullopt;
  }
}

// The keypad. The game switches NumLock off, so it always walks, as the PC's
// did; with NumLock on here, the digit SDL types for it is dropped.
std::optional<std::uint8_t> KeypadScanCode(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_KP_8: return scan::kUp;
    case SDLK_KP_2: return scan::kDown;
    case SDLK_KP_4: return scan::kLeft;
    case SDLK_KP_6: return scan::kRight;
    case SDLK_KP_7: return scan::kHome;
    case SDLK_KP_9: return scan::kPgUp;
    case SDLK_KP_1: return scan::kEnd;
    case SDLK_KP_3: return scan::kPgDn;
    case SDLK_KP_0: return scan::kIns;
    case SDLK_KP_PERIOD: return scan::kDel;
    default: return std::nullopt;
  }
}

}  // namespace

WindowKey MapKeyDown(SDL_Keycode sym, std::uint16_t mod) {
  const bool alt = (mod & KMOD_ALT) != 0;
  const bool isEnter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (alt && isEnter) return {std::nullopt, WindowCommand::kToggleFullScreen, true};
  if (sym == SDLK_F12) return {std::nullopt, WindowCommand::kScreenshot, true};
  if (isEnter) return Typed(kEnter);
  if (sym == SDLK_BACKSPACE) return Typed(kBackspace);
  if (sym == SDLK_ESCAPE) return Typed(kEscape);
  if (sym == SDLK_TAB) return Typed(kTab);
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return ExtendedKey(scan::FunctionKey(static_cast<int>(sym - SDLK_F1) + 1));
  if (sym == SDLK_F11) return ExtendedKey(scan::kF11);
  if (const auto scanCode = CursorScanCode(sym)) return ExtendedKey(*scanCode);
  if (const auto scanCode = KeypadScanCode(sym)) return {KeyPress::Extended(*scanCode), WindowCommand::kNone, true};
  // Keypad 5 has no key on the PC with NumLock off: nothing at all.
  if (sym == SDLK_KP_5) return {std::nullopt, WindowCommand::kNone, true};
  if (alt && ((sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_MINUS)) {
    if (const auto functionKey = AltKeyAsFunctionKey(static_cast<char32_t>(sym))) {
      return {*functionKey, WindowCommand::kNone, true};
    }
  }
  return {};  // an ordinary character arrives as text
}

std::vector<KeyPress> MapTypedText(std::string_view utf8) {
  std::vector<KeyPress> keys;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = NextCodePoint(utf8, pos);
    if (!c) {
      ++pos;  // a broken byte types nothing
      continue;
    }
    if (const auto key = KeyForCharacter(*c)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace morglub
