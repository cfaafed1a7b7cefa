#include "frontends/terminal/CursesSession.h"

#include <termios.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "frontends/terminal/Curses.h"
#include "frontends/terminal/KeyDecoder.h"

namespace morglub {
namespace {

// Long enough for a terminal's key sequence to arrive whole, short enough
// that the Esc key itself does not feel slow.
constexpr int kEscapeDelayMs = 25;

// Teaches ncurses the keypad and cursor sequences, so that the keypad works
// as cursor keys whatever the NumLock state. Where terminfo already names a
// sequence (xterm gives keypad 8 a code of its own) ours replaces it.
void DefineExtraKeys() {
  for (const auto& [sequence, keyCode] : ExtraKeySequences()) define_key(sequence, keyCode);
}

// Ctrl-S would freeze the screen while the game goes on taking keys: with
// flow control off, Ctrl-S and Ctrl-Q reach the game as keys. ncurses keeps
// the setting as the game's own, and gives the shell's back at the end.
void TurnOffFlowControl(std::FILE* in) {
  termios modes{};
  const int fd = fileno(in);
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  if (tcsetattr(fd, TCSANOW, &modes) == 0) def_prog_mode();
}

// A terminal that cannot move its cursor ("dumb") cannot show a screen.
bool CanPlaceCursor() {
  const char* cursorAddress = tigetstr("cup");
  return cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
}

}  // namespace

CursesSession::CursesSession(std::FILE* out, std::FILE* in, const char* terminalType) {
  const char* type = terminalType ? terminalType : std::getenv("TERM");
  const std::string refusal = "cannot use the terminal type '" + std::string(type ? type : "") + "'";
  screen_ = newterm(terminalType, out, in);
  if (screen_ == nullptr) throw std::runtime_error(refusal);
  set_term(screen_);
  if (!CanPlaceCursor()) {
    endwin();
    delscreen(screen_);
    throw std::runtime_error(refusal + ": it cannot move the cursor");
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  TurnOffFlowControl(in);
  DefineExtraKeys();
  SetUpColors();
}

CursesSession::~CursesSession() {
  endwin();
  delscreen(screen_);
}

std::string CursesSession::LeavingSequence() {
  std::string sequence;
  for (const char* capability : {"rmkx", "sgr0", "cnorm", "rmcup"}) {
    const char* text = tigetstr(capability);
    if (text != nullptr && text != reinterpret_cast<char*>(-1)) sequence += text;
  }
  return sequence;
}

void CursesSession::SetUpColors() {
  if (has_colors()) start_color();
  depth_ = ChooseColorDepth(has_colors(), COLORS, COLOR_PAIRS);
  if (depth_ == ColorDepth::kNone) return;
  const ColorPair defaults = DefaultColors(depth_);
  assume_default_colors(defaults.foreground, defaults.background);
  for (const ColorPair& pair : ColorPairsFor(depth_)) {
    init_pair(static_cast<short>(pair.pair), static_cast<short>(pair.foreground), static_cast<short>(pair.background));
  }
}

}  // namespace morglub
