// Turns what ncurses reads from the terminal into the keystrokes of the PC
// keyboard: ordinary characters as code page 437 codes, cursor, keypad and
// function keys as extended keys. Pure, so it is tested without a terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "console/Platform.h"

namespace morglub {

// One unit read by get_wch: a character, or one of ncurses' KEY_* codes.
struct TerminalInput {
  bool isKeyCode = false;
  std::uint32_t value = 0;

  static TerminalInput Character(char32_t c) { return {false, static_cast<std::uint32_t>(c)}; }
  static TerminalInput KeyCode(int code) { return {true, static_cast<std::uint32_t>(code)}; }
};

// A typed character as the PC would deliver it: Enter is 13 and Backspace 8
// (whether the terminal sends ^H or ^?); other characters are looked up in
// code page 437 and dropped when it has no such glyph.
std::optional<KeyPress> KeyForCharacter(char32_t c);

// An ncurses key code (arrows, Home/End/PgUp/PgDn, Ins, Del, F1..F11, the
// keypad corners) as the PC's extended key; nothing for keys the PC lacks.
std::optional<KeyPress> KeyForKeyCode(int keyCode);

// Alt+1 .. Alt+9 and Alt+0 stand in for F1 .. F10, and Alt+- for F11, since
// many terminals keep some function keys for themselves.
std::optional<KeyPress> AltKeyAsFunctionKey(char32_t key);

// Key sequences ncurses is taught on top of terminfo, with the ncurses key
// each one gives: the application keypad (ESC O x ...) and the cursor keys
// in their ANSI form.
struct KeySequence {
  const char* sequence;
  int keyCode;
};
std::span<const KeySequence> ExtraKeySequences();

// Decodes a stream of terminal input. An Escape is held back until the next
// input shows whether it starts Alt+digit; Flush() is called when nothing
// more arrived within the escape delay, and turns it into the Esc key.
class KeyDecoder {
 public:
  std::vector<KeyPress> Feed(TerminalInput input);
  std::vector<KeyPress> Flush();
  bool HoldsEscape() const { return escapeHeld_; }
  void Reset() { escapeHeld_ = false; }

 private:
  bool escapeHeld_ = false;
};

}  // namespace morglub
