// What the player chose on the command line, as far as the game itself needs
// to know it.
#pragma once

#include <optional>
#include <string>

namespace morglub {

inline constexpr int kDefaultStepMs = 200;

struct GameOptions {
  std::string argument;              // the text after the program name, e.g. "O"
  std::optional<int> seed;           // 0..59; default: the clock's seconds
  int stepMs = kDefaultStepMs;       // minimum game time between creature steps
  bool shortWaits = false;           // opening screens pass quickly
};

}  // namespace morglub
