// Records a game as a headless script: it stands between the game and the
// real keyboard, and writes each key the game takes as a script line, with an
// idle line for the game time that passed before it. Run headless with the
// options the first line names, the script gives the same screens.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "console/Platform.h"

namespace morglub {

class KeyRecorder : public Keyboard {
 public:
  // Writes `firstLine` (a comment naming the run's options) at once.
  KeyRecorder(Keyboard& keys, const Clock& clock, std::ostream& out, const std::string& firstLine);

  std::optional<KeyPress> Poll() override;
  void WaitForKey(double deadline) override;
  void DiscardTyped() override { keys_.DiscardTyped(); }
  // The game time from the last key to the end, so that a game that ends
  // without a key (a death) is replayed to its end, and the last screen.
  void GameEnding() override;

  // The errno of the first write that failed, or 0.
  int WriteError() const { return writeError_; }

 private:
  void Asked();
  void Write(const std::string& line);

  Keyboard& keys_;
  const Clock& clock_;
  std::ostream& out_;
  // When the game first asked for a key after taking the last one: a
  // script's idle line counts from there too, so that the game's own waits
  // in between (a fight round) are not counted twice.
  std::optional<double> askedAt_;
  int writeError_ = 0;
  bool ended_ = false;
};

// `seconds` as an idle line's number: at most six decimals, no trailing zeros.
std::string IdleSeconds(double seconds);

}  // namespace morglub
