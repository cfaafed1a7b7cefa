// A pseudo-terminal with an ncurses session on its slave side, for tests
// that need real ncurses input decoding or drawing without a real terminal.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frontends/terminal/Curses.h"
#include "frontends/terminal/CursesSession.h"

namespace morglub::testing {

class PseudoTerminal {
 public:
  PseudoTerminal(int rows, int columns) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    fcntl(master_, F_SETFL, O_NONBLOCK);
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
    session_ = std::make_unique<CursesSession>(out_, in_, "xterm-256color");
  }

  ~PseudoTerminal() {
    Drain();
    session_.reset();
    Drain();
    std::fclose(in_);
    std::fclose(out_);
    close(slave_);
    close(master_);
  }

  CursesSession& Session() { return *session_; }

  // As the terminal being resized; ncurses queues a KEY_RESIZE for it.
  void Resize(int rows, int columns) {
    resizeterm(rows, columns);
    Drain();
  }

  // Types `bytes` as the terminal would send them, and waits until they can
  // be read on the slave side.
  void Type(std::string_view bytes) {
    Drain();
    if (bytes.empty()) return;
    if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("cannot type into the pseudo-terminal");
    }
    pollfd ready{slave_, POLLIN, 0};
    poll(&ready, 1, 1000);
  }

  // Throws away what ncurses wrote, so that the pty never fills up.
  void Drain() {
    char buffer[4096];
    while (read(master_, buffer, sizeof buffer) > 0) {
    }
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::unique_ptr<CursesSession> session_;
};

// The glyph and style ncurses holds for cell (y, x) of stdscr.
struct DrawnCell {
  wchar_t glyph = 0;
  attr_t attributes = 0;
  short pair = 0;
};

inline DrawnCell CellAt(int y, int x) {
  cchar_t cell;
  mvwin_wch(stdscr, y, x, &cell);
  wchar_t text[CCHARW_MAX + 1] = {};
  DrawnCell drawn;
  getcchar(&cell, text, &drawn.attributes, &drawn.pair, nullptr);
  drawn.glyph = text[0];
  return drawn;
}

// The foreground and background terminal colours of a drawn cell.
inline std::pair<int, int> ColorsOf(const DrawnCell& cell) {
  short foreground = 0;
  short background = 0;
  pair_content(cell.pair, &foreground, &background);
  return {foreground, background};
}

// Row y of stdscr as narrow text (non-ASCII glyphs as '?').
inline std::string RowText(int y) {
  std::string text;
  for (int x = 0; x < getmaxx(stdscr); ++x) {
    const wchar_t glyph = CellAt(y, x).glyph;
    text += glyph < 128 ? static_cast<char>(glyph) : '?';
  }
  return text;
}

}  // namespace morglub::testing
