#include "frontends/headless/KeyRecorder.h"

#include <cerrno>
#include <cstdio>

#include "frontends/headless/Script.h"

namespace morglub {

KeyRecorder::KeyRecorder(Keyboard& keys, const Clock& clock, std::ostream& out, const std::string& firstLine)
    : keys_(keys), clock_(clock), out_(out) {
  Write("# " + firstLine);
}

std::string IdleSeconds(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", seconds);
  std::string number = text;
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  return number;
}

void KeyRecorder::Asked() {
  if (!askedAt_) askedAt_ = clock_.Now();
}

std::optional<KeyPress> KeyRecorder::Poll() {
  Asked();
  const std::optional<KeyPress> key = keys_.Poll();
  if (!key) return key;
  const std::string idle = IdleSeconds(clock_.Now() - *askedAt_);
  if (idle != "0") Write("idle " + idle);
  askedAt_.reset();
  // A key no script line can type is kept as a comment, so that the reader
  // of the recording sees where the replay may part from the game.
  const auto line = ScriptLineOf(*key);
  Write(line ? *line : "# a key no script can type: " + std::to_string(key->extended ? 256 + key->code : key->code));
  return key;
}

void KeyRecorder::WaitForKey(double deadline) {
  Asked();
  keys_.WaitForKey(deadline);
}

void KeyRecorder::GameEnding() {
  if (!ended_) {
    ended_ = true;
    if (askedAt_) {
      const std::string idle = IdleSeconds(clock_.Now() - *askedAt_);
      if (idle != "0") Write("idle " + idle);
      askedAt_.reset();
    }
    Write("screen");
  }
  keys_.GameEnding();
}

void KeyRecorder::Write(const std::string& line) {
  // Each line is flushed as it is written: a game that crashes keeps its
  // recording up to the last key.
  out_ << line << '\n' << std::flush;
  if (!out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

}  // namespace morglub
