/*
 * Drains ncurses' pending input through a KeyDecoder into a queue of PC keystrokes. ReadAvailable
 * fills the queue, Next takes keys from its front, and Discard drops queued keys along with unread
 * terminal input.
 */
#include "frontends/terminal/KeyReader.h"

#include "frontends/terminal/Curses.h"

namespace morglub {

bool KeyReader::ReadAvailable() {
  bool resized = false;
  for (;;) {
    wint_t input = 0;
    const int status = wget_wch(stdscr, &input);
    if (status == ERR) break;
    // A resize is not a keystroke: it is reported to the caller and kept out of the decoder.
    if (status == KEY_CODE_YES && input == KEY_RESIZE) {
      resized = true;
      continue;
    }
    const TerminalInput unit = status == KEY_CODE_YES ? TerminalInput::KeyCode(static_cast<int>(input))
                                                      : TerminalInput::Character(static_cast<char32_t>(input));
    for (const KeyPress& key : decoder_.Feed(unit)) keys_.push_back(key);
  }
  // ncurses already waited the escape delay: an Escape alone is the Esc key.
  for (const KeyPress& key : decoder_.Flush()) keys_.push_back(key);
  return resized;
}

std::optional<KeyPress> KeyReader::Next() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyReader::Discard() {
  // flushinp drops the terminal's typeahead, the loop empties what ncurses still buffers, and the
  // reset stops a held Escape from surfacing later.
  flushinp();
  wint_t input = 0;
  while (wget_wch(stdscr, &input) != ERR) {
  }
  decoder_.Reset();
  keys_.clear();
}

}  // namespace morglub
