// One ncurses screen on a terminal, set up the way the game reads and draws:
// no echo, no line buffering, keypad keys decoded, reads that never wait,
// and the colour pairs of the PC's colours. The destructor gives the
// terminal back as it was.
#pragma once

#include <cstdio>
#include <string>

#include "frontends/terminal/Colors.h"

struct screen;  // ncurses' SCREEN

namespace morglub {

class CursesSession {
 public:
  // `terminalType` null means $TERM. Throws std::runtime_error when the
  // terminal type is unknown.
  CursesSession(std::FILE* out, std::FILE* in, const char* terminalType = nullptr);
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  ColorDepth Depth() const { return depth_; }
  // The terminal's own text for leaving the full-screen mode: keypad back to
  // normal, plain colours, cursor shown, the shell's screen back.
  static std::string LeavingSequence();

 private:
  void SetUpColors();

  struct screen* screen_ = nullptr;
  ColorDepth depth_ = ColorDepth::kNone;
};

}  // namespace morglub
