#include "frontends/headless/KeyRecorder.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <utility>

#include "frontends/headless/Script.h"
#include "frontends/headless/VirtualClock.h"

namespace morglub {
namespace {

struct KeyLine {
  KeyPress key;
  const char* line;  // null: no script line types it
};

// Each key the game can take, the line a recording writes for it, and that
// line read back as a script is the same key again.
TEST(KeyRecorder, WritesEachKeyAsTheScriptLineThatTypesIt) {
  const KeyLine cases[] = {
      {KeyPress::Char('G'), "type G"},
      {KeyPress::Char('7'), "type 7"},
      {KeyPress::Char('#'), "type #"},
      {KeyPress::Char(' '), "press SPACE"},
      {KeyPress::Char(13), "press ENTER"},
      {KeyPress::Char(8), "press BACKSPACE"},
      {KeyPress::Char(27), "press ESC"},
      {KeyPress::Char(9), "press TAB"},
      {KeyPress::Char(0x82), "type é"},
      {KeyPress::Char(0x13), "type ‼"},  // Ctrl-S reaches the game as a key
      {KeyPress::Extended(scan::kUp), "press UP"},
      {KeyPress::Extended(scan::kPgDn), "press PGDN"},
      {KeyPress::Extended(scan::kHome), "press HOME"},
      {KeyPress::Extended(scan::FunctionKey(1)), "press F1"},
      {KeyPress::Extended(scan::FunctionKey(10)), "press F10"},
      {KeyPress::Extended(scan::kF11), "press F11"},
      {KeyPress::Extended(0x99), nullptr},
  };
  for (const auto& c : cases) {
    const auto line = ScriptLineOf(c.key);
    if (!c.line) {
      EXPECT_FALSE(line) << *line;
      continue;
    }
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(*line, c.line);
    std::istringstream in(*line + "\n");
    const auto steps = ParseScript(in, "recording");
    ASSERT_EQ(steps.size(), 1u) << c.line;
    EXPECT_EQ(steps[0].key, c.key) << c.line;
  }
}

TEST(KeyRecorder, IdleSecondsKeepSixDecimalsWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {1.5, "1.5"}, {0.25, "0.25"}, {2.0, "2"}, {0.1234567, "0.123457"}, {0.0000004, "0"}, {37.000001, "37.000001"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(IdleSeconds(seconds), text) << seconds;
}

// A keyboard whose keys arrive at given game times.
class TimedKeys : public Keyboard {
 public:
  TimedKeys(VirtualClock& clock, std::deque<std::pair<double, KeyPress>> keys) : clock_(clock), keys_(std::move(keys)) {}
  std::optional<KeyPress> Poll() override {
    if (keys_.empty() || clock_.Now() < keys_.front().first) return std::nullopt;
    const KeyPress key = keys_.front().second;
    keys_.pop_front();
    return key;
  }
  void WaitForKey(double deadline) override {
    clock_.SleepUntil(keys_.empty() ? deadline : std::min(deadline, keys_.front().first));
  }
  void DiscardTyped() override {
    while (!keys_.empty() && keys_.front().first <= clock_.Now()) keys_.pop_front();
  }

 private:
  VirtualClock& clock_;
  std::deque<std::pair<double, KeyPress>> keys_;
};

// The idle before a key is the game time from when the game first asked for
// a key after the last one to when it took this one: a script's idle counts
// from the same moment, so the game's own waits are not counted twice, and
// keys the game threw away are not written at all.
TEST(KeyRecorder, IdleCountsFromTheGamesFirstAskAfterTheLastKey) {
  VirtualClock clock(100.0);
  TimedKeys keys(clock, {{101.5, KeyPress::Char('A')},
                         {102.0, KeyPress::Char('B')},
                         {102.1, KeyPress::Char('X')},
                         {103.45, KeyPress::Extended(scan::kUp)},
                         {103.45, KeyPress::Char(13)}});
  std::ostringstream out;
  KeyRecorder recorder(keys, clock, out, "morglub --seed 7");
  const auto takeKey = [&] {
    for (;;) {
      if (auto key = recorder.Poll()) return *key;
      recorder.WaitForKey(kForever);
    }
  };
  takeKey();                  // A, 1.5 s after the first ask
  clock.SleepUntil(102.2);    // a fight round's wait: B arrived meanwhile
  takeKey();                  // B at once
  recorder.DiscardTyped();    // a room entry drops X
  clock.SleepUntil(103.0);    // and takes time of its own
  recorder.Poll();            // the room's first poll: nothing yet
  clock.SleepUntil(103.2);    // a creature's turn takes time
  takeKey();                  // UP, 0.45 s after that first poll
  takeKey();                  // ENTER, typed with it
  EXPECT_EQ(out.str(),
            "# morglub --seed 7\n"
            "idle 1.5\n"
            "type A\n"
            "type B\n"
            "idle 0.45\n"
            "press UP\n"
            "press ENTER\n");
}

// A game that ends without another key (the player killed while he stands
// still) is recorded to its end: the game time from the first ask after the
// last key to the end, then the last screen, written once however often the
// end is told. A game ended by a key needs no idle after it.
TEST(KeyRecorder, TheEndOfTheGameIsRecordedOnce) {
  struct Case {
    const char* name;
    bool askedAfterTheLastKey;
    const char* tail;
  };
  const Case cases[] = {
      {"killed standing still", true, "type A\nidle 7.25\nscreen\n"},
      {"ended by its last key", false, "type A\nscreen\n"},
  };
  for (const Case& c : cases) {
    VirtualClock clock(100.0);
    TimedKeys keys(clock, {{100.0, KeyPress::Char('A')}});
    std::ostringstream out;
    KeyRecorder recorder(keys, clock, out, "morglub");
    ASSERT_TRUE(recorder.Poll().has_value()) << c.name;
    clock.SleepUntil(101.0);  // the game's own work after the key
    if (c.askedAfterTheLastKey) {
      recorder.Poll();           // the next poll finds nothing
      clock.SleepUntil(108.25);  // fight rounds, the death, the last screen's wait
    }
    recorder.GameEnding();
    recorder.GameEnding();  // the end is told again as the program stops
    EXPECT_EQ(out.str(), std::string("# morglub\n") + c.tail) << c.name;
  }
}

}  // namespace
}  // namespace morglub
