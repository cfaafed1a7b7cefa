// The first-name prompt takes only what is typed once it shows: keys pressed
// while the opening pages were read are dropped, and Enter on an empty line
// leaves the prompt waiting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/StartUp.h"
#include "state/Game.h"
#include "unit/ConsoleFixture.h"
#include "unit/MemoryFolder.h"

namespace morglub {
namespace {

// Keys typed ahead lie waiting at once; keys typed later come only when the
// game waits for a key.
class TypedAheadKeyboard : public Keyboard {
 public:
  std::deque<KeyPress> waiting;
  std::deque<KeyPress> later;

  std::optional<KeyPress> Poll() override {
    if (waiting.empty()) return std::nullopt;
    const KeyPress key = waiting.front();
    waiting.pop_front();
    return key;
  }
  void WaitForKey(double) override {
    if (later.empty()) throw PowerOff{};  // nothing more will ever be typed
    waiting.push_back(later.front());
    later.pop_front();
  }
  void DiscardTyped() override { waiting.clear(); }
};

std::deque<KeyPress> Keys(const std::string& text) {
  std::deque<KeyPress> keys;
  for (const char c : text) keys.push_back(KeyPress::Char(static_cast<std::uint8_t>(c)));
  return keys;
}

TEST(NameInputTest, TakesOnlyANameTypedAfterThePrompt) {
  struct Case {
    const char* what;
    std::deque<KeyPress> ahead;  // typed while the pages before were shown
    bool pageWaitsForAKey;       // a page before took one key of them
    std::string later;
    std::string name;
  };
  const Case cases[] = {
      {"a letter pressed on a title page", Keys("Y"), false, "TESTER\r", "TESTER"},
      {"a whole name typed ahead", Keys("BOB\r"), false, "TESTER\r", "TESTER"},
      {"the rest of F1's text after the page's key", {KeyPress::Extended(scan::FunctionKey(1))}, true, "TESTER\r",
       "TESTER"},
      {"Enter on an empty line", {}, false, "\rTESTER\r", "TESTER"},
      {"Enter on blanks", {}, false, "   \rTESTER\r", "TESTER"},
      {"Escape then Enter", {}, false, "AB\x1b\rTESTER\r", "TESTER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypedAheadKeyboard keyboard;
    VirtualClock clock;
    SilentSound sound;
    AssetFolder images{{}};
    Console console({keyboard, clock, sound, images}, DisplayKind::Color);
    console.SetFunctionKey(1, "HELP\r");
    keyboard.waiting = c.ahead;
    keyboard.later = Keys(c.later);
    if (c.pageWaitsForAKey) console.WaitKey();
    std::string name;
    try {
      name = console.InputLine("NAME ");
    } catch (const PowerOff&) {
      ADD_FAILURE() << "the prompt never took a name";
    }
    EXPECT_EQ(name, c.name);
  }
}

// The cursor blinks where the name goes while it is typed, and nowhere on
// the pages after it.
TEST(NameInputTest, ShowsTheCursorOnlyWhileTheNameIsTyped) {
  TypedAheadKeyboard keyboard;
  VirtualClock clock;
  SilentSound sound;
  AssetFolder images{{}};
  Console console({keyboard, clock, sound, images}, DisplayKind::Color);
  keyboard.later = Keys("TESTER\r");
  bool shownWhileTyping = false;
  struct Watch : TextListener {
    const Console* console;
    bool* shown;
    void TextWritten(int, int, std::string_view) override {}
    void LineAwaited() override { *shown = console->GetScreen().CursorVisible(); }
  } watch;
  watch.console = &console;
  watch.shown = &shownWhileTyping;
  console.SetTextListener(&watch);
  EXPECT_FALSE(console.GetScreen().CursorVisible());
  EXPECT_EQ(console.InputLine("NAME "), "TESTER");
  EXPECT_TRUE(shownWhileTyping);
  EXPECT_FALSE(console.GetScreen().CursorVisible());
}

// The pictures shown, by file name.
struct Pictures : TextListener {
  std::vector<std::string> shown;
  void TextWritten(int, int, std::string_view) override {}
  void ImageShown(std::string_view fileName) override { shown.emplace_back(fileName); }
};

// A Y pressed while the opening pages were read answers neither the first
// name nor the new game's question whether to see the story.
TEST(StoryQuestionTest, AKeyTypedBeforeTheQuestionDoesNotAnswerIt) {
  TypedAheadKeyboard keyboard;
  VirtualClock clock;
  SilentSound sound;
  AssetFolder images{{MORGLUB_SCREEN_IMAGE_DIR}};
  Console console({keyboard, clock, sound, images}, DisplayKind::Color);
  Speaker speaker(clock, sound);
  testing::MemoryFolder folder;
  GameOptions options;
  options.argument = "O";
  options.shortWaits = true;
  Game game(console, speaker, folder, options);
  Pictures pictures;
  console.SetTextListener(&pictures);

  keyboard.waiting = Keys("Y");  // on the title pages
  keyboard.later = Keys("TESTER\r");
  ASSERT_TRUE(GreetPlayer(game));
  EXPECT_EQ(game.playerName, "TESTER");
  keyboard.waiting = Keys("Y");  // while the game file was looked for
  keyboard.later = Keys("N");
  NewGame(game);
  EXPECT_THAT(pictures.shown, ::testing::Not(::testing::Contains("in.scr"))) << "the story was shown";
  EXPECT_THAT(pictures.shown, ::testing::Contains("hh.scr"));
}

}  // namespace
}  // namespace morglub
