// A headless run's script: the keys to type and the checkpoints to take, one
// command per line.
//   type TEXT      types each character of TEXT
//   press KEY [N]  presses a named key N times
//   idle S         S seconds of game time pass with no key
//   screen         writes the screen to standard output
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Platform.h"

namespace morglub {

struct ScriptStep {
  enum class Kind { Key, Idle, Screen };
  Kind kind = Kind::Key;
  KeyPress key;
  int times = 1;  // a key pressed this many times in a row, kept as one step
  double seconds = 0;
  int line = 0;  // where it stands in the script, for messages
};

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first command it cannot read.
std::vector<ScriptStep> ParseScript(std::istream& in, const std::string& scriptName);

// The key a script name stands for (UP, F1, ENTER ...), if it is one.
bool KeyFromName(const std::string& name, KeyPress& key);

// The script line that types `key` ("type A", "press UP", "press SPACE"), or
// nothing for a key no script line can type (a control character, an
// extended key without a name).
std::optional<std::string> ScriptLineOf(KeyPress key);

}  // namespace morglub
