#include "frontends/terminal/KeyDecoder.h"

#include <array>

#include "console/Cp437.h"
#include "frontends/terminal/Curses.h"

namespace morglub {
namespace {

using ascii::kBackspace;
using ascii::kEnter;
using ascii::kEscape;

constexpr char32_t kDelete = 127;

// Every glyph of the code page with its code, sorted by glyph for lookup.
// Code 0 is left out: it shares the blank with the space.
constexpr std::array<KeySequence, 18> kKeySequences{{
    // The keypad in application mode, whatever the NumLock state. Some
    // terminfo entries give these keys codes of their own, others none.
    {"\033Ow", KEY_HOME},   // 7
    {"\033Ox", KEY_UP},     // 8
    {"\033Oy", KEY_PPAGE},  // 9
    {"\033Ot", KEY_LEFT},   // 4
    {"\033Ou", KEY_B2},     // 5: no key on the PC
    {"\033Ov", KEY_RIGHT},  // 6
    {"\033Oq", KEY_END},    // 1
    {"\033Or", KEY_DOWN},   // 2
    {"\033Os", KEY_NPAGE},  // 3
    {"\033Op", KEY_IC},     // 0
    {"\033On", KEY_DC},     // .
    // Cursor keys of a terminal that ignores the keypad-transmit mode.
    {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},
    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},
    {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},
    {"\033[E", KEY_B2},  // keypad 5
}};

}  // namespace

std::optional<KeyPress> KeyForCharacter(char32_t c) {
  if (c == '\r' || c == '\n') return KeyPress::Char(kEnter);
  if (c == kDelete || c == kBackspace) return KeyPress::Char(kBackspace);
  if (c == 0) return std::nullopt;  // a code 0 would read as the start of an extended key
  if (c < 0x80) return KeyPress::Char(static_cast<std::uint8_t>(c));
  if (const auto code = UnicodeToCp437(c)) return KeyPress::Char(*code);
  return std::nullopt;
}

std::optional<KeyPress> KeyForKeyCode(int keyCode) {
  for (int n = 1; n <= 10; ++n) {
    if (keyCode == KEY_F(n)) return KeyPress::Extended(scan::FunctionKey(n));
  }
  if (keyCode == KEY_F(11)) return KeyPress::Extended(scan::kF11);
  switch (keyCode) {
    case KEY_UP: return KeyPress::Extended(scan::kUp);
    case KEY_DOWN: return KeyPress::Extended(scan::kDown);
    case KEY_LEFT: return KeyPress::Extended(scan::kLeft);
    case KEY_RIGHT: return KeyPress::Extended(scan::kRight);
    case KEY_HOME:
    case KEY_A1: return KeyPress::Extended(scan::kHome);
    case KEY_PPAGE:
    case KEY_A3: return KeyPress::Extended(scan::kPgUp);
    case KEY_END:
    case KEY_C1: return KeyPress::Extended(scan::kEnd);
    case KEY_NPAGE:
    case KEY_C3: return KeyPress::Extended(scan::kPgDn);
    case KEY_IC: return KeyPress::Extended(scan::kIns);
    case KEY_DC: return KeyPress::Extended(scan::kDel);
    case KEY_BACKSPACE: return KeyPress::Char(kBackspace);
    case KEY_ENTER: return KeyPress::Char(kEnter);
    default: return std::nullopt;  // KEY_B2 (keypad 5) and keys the PC does not have
  }
}

std::optional<KeyPress> AltKeyAsFunctionKey(char32_t key) {
  if (key >= '1' && key <= '9') return KeyPress::Extended(scan::FunctionKey(static_cast<int>(key - '0')));
  if (key == '0') return KeyPress::Extended(scan::FunctionKey(10));
  if (key == '-') return KeyPress::Extended(scan::kF11);
  return std::nullopt;
}

std::span<const KeySequence> ExtraKeySequences() { return kKeySequences; }

std::vector<KeyPress> KeyDecoder::Feed(TerminalInput input) {
  std::vector<KeyPress> keys;
  const bool isEscape = !input.isKeyCode && input.value == kEscape;
  if (escapeHeld_) {
    escapeHeld_ = false;
    if (!input.isKeyCode) {
      if (const auto functionKey = AltKeyAsFunctionKey(input.value)) {
        keys.push_back(*functionKey);
        return keys;
      }
    }
    keys.push_back(KeyPress::Char(kEscape));
  }
  if (isEscape) {
    escapeHeld_ = true;
    return keys;
  }
  const auto key = input.isKeyCode ? KeyForKeyCode(static_cast<int>(input.value)) : KeyForCharacter(input.value);
  if (key) keys.push_back(*key);
  return keys;
}

std::vector<KeyPress> KeyDecoder::Flush() {
  std::vector<KeyPress> keys;
  if (escapeHeld_) keys.push_back(KeyPress::Char(kEscape));
  escapeHeld_ = false;
  return keys;
}

}  // namespace morglub
