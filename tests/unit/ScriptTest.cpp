/*
 * Tests the headless script parser and the scripted keyboard that replays it. Parse runs text
 * through ParseScript under the name "test.txt", so each expected error message starts with that
 * name and a line number. The first tests check how lines become steps: one step per typed
 * character, one per press with its repeat count, and one per idle with its seconds. The
 * parameterized suite checks which lines are refused and how the message names them. The fixture
 * tests drive a ScriptKeyboard over a VirtualClock and a stream of screen dumps, checking when
 * time passes and when screens are written.
 */
#include "frontends/headless/Script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "frontends/headless/ScriptKeyboard.h"

namespace morglub {
namespace {

// Wraps the text in a stream so each test can pass a literal; "test.txt" is the name every refusal
// is expected to quote.
std::vector<ScriptStep> Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseScript(in, "test.txt");
}

TEST(Script, TypesEveryCharacterKeepingTrailingBlanks) {
  const auto steps = Parse("# a comment\n\ntype GET  \r\n");
  ASSERT_EQ(steps.size(), 5u);
  std::string typed;
  // Rebuilds the typed text from each step's key code to compare it in one go.
  for (const auto& step : steps) typed += static_cast<char>(step.key.code);
  EXPECT_EQ(typed, "GET  ");
  EXPECT_EQ(steps[0].line, 3);
}

TEST(Script, TypesCodePageGlyphs) {
  // Each UTF-8 character becomes one code page key, so two characters give exactly two steps.
  const auto steps = Parse("type é☺\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].key, KeyPress::Char(0x82));
  EXPECT_EQ(steps[1].key, KeyPress::Char(1));
}

TEST(Script, PressesNamedKeysAndRepeats) {
  // A count after the key name stays on one step as times, here 3; with no count, times is 1.
  const auto steps = Parse("press PGDN 3\npress F10\npress ENTER\n");
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].key, KeyPress::Extended(scan::kPgDn));
  EXPECT_EQ(steps[0].times, 3);
  EXPECT_EQ(steps[1].key, KeyPress::Extended(0x44));
  EXPECT_EQ(steps[2].key, KeyPress::Char(13));
  EXPECT_EQ(steps[2].times, 1);
}

// A script the parser must refuse, with a fragment its error message must contain.
struct BadLine {
  const char* script;
  const char* saying;
};

class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

// Passes only when parsing throws ScriptError and what() contains the expected fragment; an
// accepted script is a failure.
TEST_P(ScriptRefuses, NamingTheLine) {
  try {
    Parse(GetParam().script);
    FAIL() << "accepted " << GetParam().script;
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().saying), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(BadScripts, ScriptRefuses,
                         ::testing::Values(BadLine{"screen\njump UP\n", "test.txt:2: unknown command 'jump'"},
                                           BadLine{"press NORTH\n", "test.txt:1: unknown key 'NORTH'"},
                                           BadLine{"press UP 0\n", "test.txt:1:"},
                                           BadLine{"press UP x\n", "test.txt:1:"},
                                           BadLine{"press\n", "test.txt:1:"},
                                           BadLine{"idle\n", "test.txt:1:"},
                                           BadLine{"idle -1\n", "test.txt:1:"},
                                           BadLine{"idle soon\n", "test.txt:1:"},
                                           // seconds are plain decimals: no sign, hex, half exponent or unit
                                           BadLine{"idle +3\n", "test.txt:1: idle"},
                                           BadLine{"idle 0x10\n", "test.txt:1: idle"},
                                           BadLine{"idle 1e\n", "test.txt:1: idle"},
                                           BadLine{"idle .\n", "test.txt:1: idle"},
                                           BadLine{"idle inf\n", "test.txt:1: idle"},
                                           BadLine{"idle 2.5s\n", "test.txt:1: idle"},
                                           BadLine{"\n\nscreen now\n", "test.txt:3:"},
                                           BadLine{"type 日\n", "test.txt:1:"},
                                           // a keyboard types no control characters, and no broken UTF-8
                                           BadLine{"type A\tB\n", "test.txt:1: cannot type"},
                                           BadLine{"type A\x7f\n", "test.txt:1: cannot type"},
                                           BadLine{"type \xC3Z\n", "test.txt:1: cannot type"},
                                           BadLine{"type \xE2\x82\n", "test.txt:1: cannot type"},
                                           // more than a year of game time would take hours of beats
                                           BadLine{"type A\nidle 1e12\n", "test.txt:2: idle"},
                                           BadLine{"idle 5e15\n", "test.txt:1: idle"}));

// Builds a script of the same line repeated the given number of times.
std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// A short script must not ask for gigabytes of keys before the game starts.
TEST(Script, RefusesMoreKeysThanAnyGameNeedsNamingTheLine) {
  // Ten lines of 100000 give one million keys and are accepted; the eleventh such line is refused,
  // and one more typed key after the ten is refused too, so a million keys is the most a script
  // may ask for.
  EXPECT_EQ(Parse(Repeated("press UP 100000\n", 10)).size(), 10u);  // a repeat is one step, not 100000
  try {
    Parse(Repeated("press UP 100000\n", 2000));
    FAIL() << "accepted two hundred million keys";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("test.txt:11:"), std::string::npos) << error.what();
  }
  EXPECT_THROW(Parse(Repeated("press UP 100000\n", 10) + "type A\n"), ScriptError);
}

// However long the refused line, the message quotes only its start.
TEST(Script, QuotesARefusedLineShortly) {
  // Each refused line is 5000 or more bytes long, but its message may add at most 100 bytes after
  // "test.txt:1: ", in whichever part of the line the error lies.
  const std::string runOn(5000, 'x');
  for (const std::string& script : {"type " + Repeated("日", 2000), runOn, "press " + runOn, "press UP " + runOn,
                                    "press UP 2 " + runOn, "idle " + runOn, "screen " + runOn}) {
    try {
      Parse(script + "\n");
      FAIL() << "accepted " << script.substr(0, 20);
    } catch (const ScriptError& error) {
      EXPECT_LE(std::string(error.what()).size(), std::string("test.txt:1: ").size() + 100) << error.what();
    }
  }
}

// Blanks of any kind before the command are skipped alike, and the text typed
// starts after the one blank that follows "type".
TEST(Script, SkipsEveryKindOfLeadingBlank) {
  // Tab, vertical tab, form feed and carriage return before the command are skipped like spaces,
  // alone or mixed.
  for (const char* script : {"type AB\n", "  type AB\n", "\ttype AB\n", "\vtype AB\n", "\ftype AB\n",
                             "\rtype AB\n", " \v\r\ttype AB\n"}) {
    const auto steps = Parse(script);
    ASSERT_EQ(steps.size(), 2u) << "in " << ::testing::PrintToString(std::string(script));
    EXPECT_EQ(steps[0].key, KeyPress::Char('A'));
    EXPECT_EQ(steps[1].key, KeyPress::Char('B'));
  }
  // A line of nothing but such blanks gives no step.
  EXPECT_TRUE(Parse("\v\f\r\n").empty());
}

TEST(Script, IdlesUpToAYear) {
  // Accepted forms include a whole year in seconds (365 × 86400 = 31536000), a leading or trailing
  // dot, and an exponent in either case or with a minus sign.
  const auto steps = Parse("idle 31536000\nidle 0.2\nidle .5\nidle 1.5E2\nidle 2e-1\nidle 7.\n");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_DOUBLE_EQ(steps[0].seconds, 31536000);
  EXPECT_DOUBLE_EQ(steps[1].seconds, 0.2);
  EXPECT_DOUBLE_EQ(steps[2].seconds, 0.5);
  EXPECT_DOUBLE_EQ(steps[3].seconds, 150);
  EXPECT_DOUBLE_EQ(steps[4].seconds, 0.2);
  EXPECT_DOUBLE_EQ(steps[5].seconds, 7);
}

class ScriptKeyboardTest : public ::testing::Test {
 protected:
  // Builds a fresh keyboard from the script over the shared clock and dump stream, then attaches
  // the screen it dumps.
  void Load(const std::string& script) {
    keyboard = std::make_unique<ScriptKeyboard>(Parse(script), clock, dumps);
    keyboard->Attach(screen);
  }
  int Dumps() const {
    int count = 0;
    // Counts screen dump headers; starting each search one past the last match keeps a match from
    // being counted twice.
    for (std::size_t at = 0; (at = dumps.str().find("=== screen", at)) != std::string::npos; ++at) ++count;
    return count;
  }

  VirtualClock clock;
  Screen screen;
  std::ostringstream dumps;
  std::unique_ptr<ScriptKeyboard> keyboard;
};

TEST_F(ScriptKeyboardTest, IdleLetsTimePassOnlyWhileTheGameWaits) {
  // With 2.5 idle seconds pending, a wait that ends at start + 1 moves the clock only to that
  // deadline; a wait with no deadline spends the rest of the idle, and only then is A ready.
  Load("idle 2.5\ntype A\n");
  const double start = clock.Now();
  EXPECT_FALSE(keyboard->Poll());
  keyboard->WaitForKey(start + 1);  // the game's next beat comes first
  EXPECT_DOUBLE_EQ(clock.Now(), start + 1);
  EXPECT_FALSE(keyboard->Poll());
  keyboard->WaitForKey(kForever);
  EXPECT_DOUBLE_EQ(clock.Now(), start + 2.5);
  EXPECT_EQ(keyboard->Poll(), KeyPress::Char('A'));
}

TEST_F(ScriptKeyboardTest, KeysTakeNoTimeAndScreensWaitForTheNextAsk) {
  // The screen step between A and B is written only when the next key is asked for by Poll, and no
  // step moves the clock.
  Load("type A\nscreen\ntype B\n");
  const double start = clock.Now();
  EXPECT_EQ(keyboard->Poll(), KeyPress::Char('A'));
  EXPECT_EQ(Dumps(), 0);
  keyboard->DiscardTyped();  // discarding at room entry asks for nothing
  EXPECT_EQ(Dumps(), 0);
  EXPECT_EQ(keyboard->Poll(), KeyPress::Char('B'));
  EXPECT_EQ(Dumps(), 1);
  EXPECT_DOUBLE_EQ(clock.Now(), start);
}

TEST_F(ScriptKeyboardTest, PressesARepeatedKeyAsOftenAsAsked) {
  // After the script's last step, asking for another key throws PowerOff.
  Load("press UP 3\ntype A\n");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(keyboard->Poll(), KeyPress::Extended(scan::kUp)) << i;
  EXPECT_EQ(keyboard->Poll(), KeyPress::Char('A'));
  EXPECT_THROW(keyboard->Poll(), PowerOff);
}

TEST_F(ScriptKeyboardTest, AnEmptyScriptSwitchesTheMachineOff) {
  // The pending screen is still dumped before PowerOff is thrown, and waiting for a key throws as
  // well.
  Load("screen\n");
  EXPECT_THROW(keyboard->Poll(), PowerOff);
  EXPECT_EQ(Dumps(), 1);
  EXPECT_THROW(keyboard->WaitForKey(kForever), PowerOff);
}

TEST_F(ScriptKeyboardTest, TheEndingTakesEveryScreenBeforeTheNextKey) {
  // GameEnding writes the two screens queued before B and skips the idle between them; B and the
  // screen after it are left unread.
  Load("type A\nscreen\nidle 30\nscreen\ntype B\nscreen\n");
  ASSERT_EQ(keyboard->Poll(), KeyPress::Char('A'));
  const double before = clock.Now();
  keyboard->GameEnding();
  EXPECT_EQ(Dumps(), 2);
  EXPECT_DOUBLE_EQ(clock.Now(), before);  // the idle between them is cut short
}

}  // namespace
}  // namespace morglub
