// The program's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "console/Console.h"
#include "state/Options.h"

namespace morglub {

struct ProgramOptions {
  GameOptions game;
  bool headless = false;
  std::optional<std::filesystem::path> gameFolder;  // where game files are kept; default: the user's data folder
  bool window = false;  // an SDL window instead of the terminal
  std::filesystem::path script;
  DisplayKind display = DisplayKind::Color;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> soundLog;
  std::optional<std::filesystem::path> messageLog;
  std::optional<std::filesystem::path> speech;  // the narrator's sentences; "-" for standard output
  bool speak = false;                           // the sentences to the speech server
  bool mute = false;
  std::optional<std::filesystem::path> record;  // the player's keys as a headless script
  std::optional<std::filesystem::path> replay;  // a recording to play back at its pace
};

// The --display word for `display`.
std::string DisplayOptionName(DisplayKind display);

// Either the options, or the exit status after --help, --version or an error
// (whose one-line message has already been written).
std::variant<ProgramOptions, int> ParseCommandLine(int argc, char** argv);

}  // namespace morglub
