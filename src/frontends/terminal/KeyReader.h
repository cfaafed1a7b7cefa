// Reads the keys waiting on the current ncurses screen, without waiting,
// and keeps them in order until the game asks for them.
#pragma once

#include <deque>
#include <optional>

#include "console/Platform.h"
#include "frontends/terminal/KeyDecoder.h"

namespace morglub {

class KeyReader {
 public:
  // Takes in everything ncurses has ready now. Returns whether the terminal
  // reported a new size among it.
  bool ReadAvailable();
  std::optional<KeyPress> Next();
  bool HasKeys() const { return !keys_.empty(); }
  // Forgets the keys typed so far, read or not.
  void Discard();

 private:
  KeyDecoder decoder_;
  std::deque<KeyPress> keys_;
};

}  // namespace morglub
