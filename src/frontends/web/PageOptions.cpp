/*
 * Turns the page's argument words into PageOptions in one pass from left to right. Plain flags set
 * a field, and flags that take a value consume the next word. The one word without a leading "--"
 * becomes the game's argument. Any word it cannot read stops the parse with std::invalid_argument,
 * whose message names that word.
 */
#include "frontends/web/PageOptions.h"

#include <map>
#include <stdexcept>

namespace morglub {
namespace {

// Accepts text only when std::stoi reads all of it and the number lies in lowest..highest: for
// "--seed 7x" stoi stops after "7", so used is 1, not 2, and it throws.
int WholeNumber(const std::string& flag, const std::string& text, int lowest, int highest) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || value < lowest || value > highest) {
    throw std::invalid_argument(flag + " needs a number " + std::to_string(lowest) + ".." + std::to_string(highest) +
                                ", not '" + text + "'");
  }
  return value;
}

}  // namespace

PageOptions ParsePageOptions(const std::vector<std::string>& words) {
  static const std::map<std::string, DisplayKind> displays{
      {"color", DisplayKind::Color}, {"mono", DisplayKind::Mono}, {"ega", DisplayKind::Ega}, {"none", DisplayKind::None}};
  PageOptions options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Takes the following word by advancing i, so the loop never reads a value as a flag; a flag
    // that is the last word throws instead.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= words.size()) throw std::invalid_argument(word + " needs a value");
      return words[++i];
    };
    if (word == "--quick") {
      options.game.shortWaits = true;
    } else if (word == "--mute") {
      options.mute = true;
    } else if (word == "--key-echo") {
      options.keyEcho = true;
    } else if (word == "--seed") {
      options.game.seed = WholeNumber(word, value(), 0, 59);
    } else if (word == "--step-ms") {
      options.game.stepMs = WholeNumber(word, value(), 1, 10000);
    } else if (word == "--script") {
      options.script = value();
    } else if (word == "--display") {
      const auto found = displays.find(value());
      if (found == displays.end()) throw std::invalid_argument("--display is color, mono, ega or none");
      options.display = found->second;
    } else if (word.rfind("--", 0) == 0 || !options.game.argument.empty()) {
      throw std::invalid_argument("unknown word '" + word + "'");
    } else {
      options.game.argument = word;
    }
  }
  return options;
}

}  // namespace morglub
