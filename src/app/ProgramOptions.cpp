/*
 * Declares the command line with CLI11, parses it into a ProgramOptions, and then applies the
 * rules CLI11 is not told: --headless needs --script, and --speech - is allowed only where
 * standard output is free. The display word, the seed and the positional words are parsed into
 * locals and copied into the options only after every check passes. Help and version are printed
 * here and end the call with status 0. Every refusal is written to standard error and gives status
 * 2.
 */
#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <vector>

#include "console/Capitals.h"

namespace morglub {
namespace {

// Printed under the option list by --help.
constexpr const char* kFooter = R"(First things:
  A command is typed: its letters, then Enter (GET KNIFE, LOOK TABLE, HELP).
  F3 GET, F4 DROP, F5 LOOK, F9 SAVE and F10 QUIT type their word and wait for
  the rest of the line and Enter; F1 HELP, F2 INVENTORY and F6 WALLS run at once.
  SAVE ends the game and keeps it: start again with the same first name to go
  on (once). A slower typist: --step-ms 300 slows the creatures.
Keys:
  arrows, Home, PgUp, End, PgDn (and the keypad)  walk, diagonals too
  F1..F10, or Alt+1 .. Alt+0 where the terminal keeps F-keys for itself
      F1 HELP  F2 INVENTORY  F3 GET  F4 DROP  F5 LOOK  F6 WALLS  F9 SAVE  F10 QUIT
  F11 or Alt+-  say where you are (with --speech or --speak)
Without the screen: --speech FILE writes what a blind player needs, one plain
sentence a line (--speech - to standard output in a window or headless run);
--speak says it through speech-dispatcher (Debian: libspeechd2, speech-dispatcher).
Game files <NAME>.FIL are kept in --dir (default: $XDG_DATA_HOME/morglub, else
~/.local/share/morglub); the game deletes every game file there each time it
starts, after loading yours.
)";

// Joins the words with single spaces and drops leading spaces: {"  ", "o"} becomes "   o", then
// "o", before Capitals.
std::string ArgumentText(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  const auto first = text.find_first_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first);
  return Capitals(text);
}

// A std::map, so DisplayOptionName walks it in name order; each kind appears once.
const std::map<std::string, DisplayKind> kDisplays{
    {"color", DisplayKind::Color}, {"mono", DisplayKind::Mono}, {"ega", DisplayKind::Ega}, {"none", DisplayKind::None}};

}  // namespace

std::string DisplayOptionName(DisplayKind display) {
  for (const auto& [name, kind] : kDisplays) {
    if (kind == display) return name;
  }
  // A kind not in the table gets the default word.
  return "color";
}

std::variant<ProgramOptions, int> ParseCommandLine(int argc, char** argv) {
  ProgramOptions options;
  CLI::App app{"MORGLUB: escape from the manor of the MORGLUB, a text-screen adventure.", "morglub"};
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("morglub ") + MORGLUB_VERSION);

  std::vector<std::string> words;
  // A positional option: every word that is not an option lands here.
  app.add_option("O", words, "O skips the file warning at the start");
  app.add_flag("--headless", options.headless, "no terminal and no sound: run a script on a virtual clock");
  app.add_flag("--window", options.window, "play in a window of its own (the PC's font, colours and pictures)")
      ->excludes("--headless");
  app.add_option("--script", options.script, "the keys and checkpoints of a headless run")->check(CLI::ExistingFile);
  // -1 means not given; the range check keeps any given value within 0..59.
  int seed = -1;
  app.add_option("--seed", seed, "seconds value 0..59 that seeds the new-game shuffle (default: the clock's)")
      ->check(CLI::Range(0, 59));
  std::string display = "color";
  app.add_option("--display", display, "the display the game finds: color (default), mono, ega or none")
      ->check(CLI::IsMember({"color", "mono", "ega", "none"}));
  app.add_option("--dir", options.gameFolder, "folder where game files are read, written and deleted (default: the user's data folder)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--assets", options.assets, "folder of the picture files (default: beside the program)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--step-ms", options.game.stepMs,
                 "least game time between two creature steps, in ms (default " + std::to_string(kDefaultStepMs) + ")")
      ->check(CLI::Range(1, 10000));
  app.add_option("--sound-log", options.soundLog, "write every sound to this file");
  app.add_option("--message-log", options.messageLog, "write every message to this file (for speech)");
  app.add_option("--speech", options.speech,
                 "write what a blind player needs, one sentence a line, to this file (- for standard output)");
  app.add_flag("--speak", options.speak, "say the same sentences through the speech server (speech-dispatcher)");
  app.add_option("--record", options.record,
                 "write the keys played as a headless script to this file (replay it with the options its first line names)")
      ->excludes("--headless");
  app.add_option("--replay", options.replay,
                 "play a recording back at its own pace, with the options it names (any key stops it)")
      ->check(CLI::ExistingFile)
      ->excludes("--headless")
      ->excludes("--record");
  app.add_flag("--mute", options.mute, "no sound (the game's timing stays the same)");
  app.add_flag("--quick", options.game.shortWaits, "shorten the waits of the opening screens");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << app.version() << '\n';
    return 0;
  } catch (const CLI::ParseError& error) {
    std::cerr << "morglub: " << error.what() << '\n';
    return 2;
  }
  // CLI11 only ties options together here by excludes, so the need for --script with --headless is
  // checked by hand.
  if (options.headless && options.script.empty()) {
    std::cerr << "morglub: --headless needs --script FILE\n";
    return 2;
  }
  if (!options.headless && !options.script.empty()) {
    std::cerr << "morglub: --script goes with --headless\n";
    return 2;
  }
  // The terminal front end draws on standard output, so "-" is allowed only with --headless or
  // --window.
  if (options.speech && *options.speech == "-" && !options.headless && !options.window) {
    std::cerr << "morglub: the terminal shows the game on standard output: give --speech a file\n";
    return 2;
  }
  options.display = kDisplays.at(display);
  options.game.argument = ArgumentText(words);
  // Left unset when --seed is absent, so GameOptions keeps its own default.
  if (seed >= 0) options.game.seed = seed;
  return options;
}

}  // namespace morglub
