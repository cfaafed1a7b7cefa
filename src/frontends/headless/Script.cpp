#include "frontends/headless/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

#include "console/Capitals.h"
#include "console/Cp437.h"

namespace morglub {
namespace {

// An idle of more than a year of game time is a mistake, and in a room it
// would take hours of beats to work through.
constexpr double kMaxIdleSeconds = 365 * 24 * 3600.0;
// Far more keys and checkpoints than any game needs: a script that asks for
// more is a mistake, refused before the game starts.
constexpr std::size_t kMaxScriptSteps = 1000000;
// A refused line is quoted only this far, however long it was.
constexpr std::size_t kMaxQuotedLength = 40;
// The white space that may stand before a command.
constexpr const char* kBlanks = " \t\v\f\r";

// `text` for a message, cut short (at a character's start) when long.
std::string Quoted(const std::string& text) {
  if (text.size() <= kMaxQuotedLength) return text;
  std::size_t end = kMaxQuotedLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

// A number of seconds in plain decimal form ("30", "2.5", "1e3"), or nothing.
// The characters are checked here and the value read by strtod, which the
// C library of every compiler the game is built with has (not every one
// reads a double with from_chars). The program never changes LC_NUMERIC, so
// the point is always '.'.
std::optional<double> DecimalNumber(const std::string& text) {
  std::size_t pos = 0;
  const auto digits = [&] {
    const std::size_t from = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos - from;
  };
  if (pos < text.size() && text[pos] == '-') ++pos;
  std::size_t mantissa = digits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (digits() == 0) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

const std::map<std::string, KeyPress>& NamedKeys() {
  static const std::map<std::string, KeyPress> keys = [] {
    std::map<std::string, KeyPress> k{
        {"UP", KeyPress::Extended(scan::kUp)},       {"DOWN", KeyPress::Extended(scan::kDown)},
        {"LEFT", KeyPress::Extended(scan::kLeft)},   {"RIGHT", KeyPress::Extended(scan::kRight)},
        {"HOME", KeyPress::Extended(scan::kHome)},   {"PGUP", KeyPress::Extended(scan::kPgUp)},
        {"END", KeyPress::Extended(scan::kEnd)},     {"PGDN", KeyPress::Extended(scan::kPgDn)},
        {"INS", KeyPress::Extended(scan::kIns)},     {"DEL", KeyPress::Extended(scan::kDel)},
        {"ENTER", KeyPress::Char(13)},               {"BACKSPACE", KeyPress::Char(8)},
        {"ESC", KeyPress::Char(27)},                 {"TAB", KeyPress::Char(9)},
        {"SPACE", KeyPress::Char(' ')},
    };
    for (int n = 1; n <= 10; ++n) k["F" + std::to_string(n)] = KeyPress::Extended(scan::FunctionKey(n));
    k["F11"] = KeyPress::Extended(scan::kF11);
    return k;
  }();
  return keys;
}

// A script types what a keyboard would: no control characters.
std::optional<std::uint8_t> TypedCode(std::optional<char32_t> codePoint) {
  if (!codePoint || *codePoint < 0x20 || *codePoint == 0x7F) return std::nullopt;
  return UnicodeToCp437(*codePoint);
}

// The words of a line, one at a time, each run of blanks parting two.
class Words {
 public:
  explicit Words(std::string_view text) : rest_(text) {}
  // The next word, or "" when none is left.
  std::string Next() {
    const auto start = rest_.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    rest_.remove_prefix(start);
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
  }

 private:
  std::string_view rest_;
};

}  // namespace

bool KeyFromName(const std::string& name, KeyPress& key) {
  const auto& keys = NamedKeys();
  const auto it = keys.find(Capitals(name));
  if (it == keys.end()) return false;
  key = it->second;
  return true;
}

std::optional<std::string> ScriptLineOf(KeyPress key) {
  // Keys with a name are pressed by it (a "type" line's trailing blank is
  // easily lost); any other character is typed as its glyph, which the
  // parser reads back as the same code.
  for (const auto& [name, named] : NamedKeys()) {
    if (named == key) return "press " + name;
  }
  if (key.extended) return std::nullopt;
  const char32_t glyph = Cp437ToUnicode(key.code);
  if (TypedCode(glyph) != key.code) return std::nullopt;
  std::string line = "type ";
  AppendUtf8(line, glyph);
  return line;
}

std::vector<ScriptStep> ParseScript(std::istream& in, const std::string& scriptName) {
  std::vector<ScriptStep> steps;
  std::string text;
  int lineNumber = 0;
  const auto fail = [&](const std::string& why) {
    throw ScriptError(scriptName + ":" + std::to_string(lineNumber) + ": " + why);
  };
  std::size_t stepsAskedFor = 0;  // a repeated key counts once for each press
  const auto add = [&](const ScriptStep& step) {
    if (static_cast<std::size_t>(step.times) > kMaxScriptSteps - stepsAskedFor) {
      fail("the script asks for more than " + std::to_string(kMaxScriptSteps) + " keys and checkpoints");
    }
    stepsAskedFor += static_cast<std::size_t>(step.times);
    steps.push_back(step);
  };
  while (std::getline(in, text)) {
    ++lineNumber;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The words are parted by the same blanks, so that "type" finds its text
    // where the word ends.
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos || text[first] == '#') continue;
    Words words(text);
    const std::string command = words.Next();
    ScriptStep step;
    step.line = lineNumber;
    if (command == "type") {
      // Everything after the one blank that follows the word, trailing blanks kept.
      const std::string typed = text.size() > first + 5 ? text.substr(first + 5) : std::string();
      for (std::size_t pos = 0; pos < typed.size();) {
        const auto code = TypedCode(NextCodePoint(typed, pos));
        if (!code) fail("cannot type this character: " + Quoted(typed));
        step.kind = ScriptStep::Kind::Key;
        step.key = KeyPress::Char(*code);
        add(step);
      }
    } else if (command == "press") {
      const std::string name = words.Next();
      const std::string count = words.Next();
      const std::string extra = words.Next();
      if (name.empty()) fail("press needs a key name");
      if (!KeyFromName(name, step.key)) fail("unknown key '" + Quoted(name) + "'");
      long times = 1;
      if (!count.empty()) {
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), times);
        if (error != std::errc() || end != count.data() + count.size() || times < 1 || times > 100000) {
          fail("press needs a count of 1 or more, not '" + Quoted(count) + "'");
        }
      }
      if (!extra.empty()) fail("press takes a key and a count, not '" + Quoted(extra) + "'");
      step.kind = ScriptStep::Kind::Key;
      step.times = static_cast<int>(times);
      add(step);
    } else if (command == "idle") {
      const std::string seconds = words.Next();
      const std::string extra = words.Next();
      const double value = DecimalNumber(seconds).value_or(-1);
      if (!(value >= 0) || !std::isfinite(value) || !extra.empty()) {
        fail("idle needs a number of seconds, not '" + Quoted(seconds + extra) + "'");
      }
      if (value > kMaxIdleSeconds) {
        fail("idle takes at most a year (" + std::to_string(static_cast<long>(kMaxIdleSeconds)) + " seconds), not '" +
             Quoted(seconds) + "'");
      }
      step.kind = ScriptStep::Kind::Idle;
      step.seconds = value;
      add(step);
    } else if (command == "screen") {
      if (!words.Next().empty()) fail("screen takes nothing after it");
      step.kind = ScriptStep::Kind::Screen;
      add(step);
    } else {
      fail("unknown command '" + Quoted(command) + "'");
    }
  }
  return steps;
}

}  // namespace morglub
