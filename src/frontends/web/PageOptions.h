// What the page asks of the game: the words of the address's `args`
// (web/page.js passes them as the program's arguments), the same as the
// program's own options where both have them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "state/Options.h"

namespace morglub {

struct PageOptions {
  GameOptions game;
  DisplayKind display = DisplayKind::Color;
  bool mute = false;
  std::optional<std::string> script;  // a headless script in the page's file system: the test hook
  bool keyEcho = false;               // only tell the page each key read: the key table's test
};

// Throws std::invalid_argument naming a word it cannot read.
PageOptions ParsePageOptions(const std::vector<std::string>& words);

}  // namespace morglub
