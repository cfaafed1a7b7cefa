// The room's beat after the clock has jumped far ahead: the next beat is
// worked out at once, and it always lies ahead of the clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "MemoryFolder.h"
#include "console/AssetFolder.h"
#include "console/Console.h"
#include "console/Speaker.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "state/Game.h"
#include "game/MainLoop.h"

namespace morglub {
namespace {

// A virtual clock that gives up when it is read far more often than a few
// beats need: a catch-up that counts beat by beat reads it billions of times.
class CountingClock : public VirtualClock {
 public:
  using VirtualClock::VirtualClock;
  double Now() const override {
    if (++reads_ > kMaxReads) throw std::runtime_error("the clock was read beat by beat");
    return VirtualClock::Now();
  }

 private:
  static constexpr long kMaxReads = 10000;
  mutable long reads_ = 0;
};

// Types one key that does nothing, then lets the clock jump `jump` seconds at
// the first wait and go to each deadline after it; switches off after a few
// waits, keeping every deadline the game asked for.
class JumpingKeyboard : public Keyboard {
 public:
  JumpingKeyboard(VirtualClock& clock, double jump) : clock_(clock), jump_(jump) {}
  std::optional<KeyPress> Poll() override {
    if (typed_) return std::nullopt;
    typed_ = true;
    return KeyPress::Extended(scan::kIns);
  }
  void WaitForKey(double deadline) override {
    if (waits.size() == kWaits) throw PowerOff{0};
    waits.push_back({clock_.Now(), deadline});
    clock_.SleepUntil(waits.size() == 1 ? clock_.Now() + jump_ : deadline);
  }
  void DiscardTyped() override {}

  struct Wait {
    double at;
    double deadline;
  };
  std::vector<Wait> waits;

 private:
  static constexpr std::size_t kWaits = 5;
  VirtualClock& clock_;
  double jump_;
  bool typed_ = false;
};

struct Jump {
  double start;
  double seconds;
};

class BeatAfterAJump : public ::testing::TestWithParam<Jump> {};

TEST_P(BeatAfterAJump, ComesNextAheadOfTheClock) {
  CountingClock clock(GetParam().start);
  JumpingKeyboard keyboard(clock, GetParam().seconds);
  SilentSound sound;
  AssetFolder images{{}};
  Console console{{keyboard, clock, sound, images}, DisplayKind::Color};
  Speaker speaker{clock, sound};
  testing::MemoryFolder folder;
  Game game{console, speaker, folder, GameOptions{}};
  game.lasting.header.entryRow = 5;
  game.lasting.header.entryCol = 5;

  EXPECT_THROW(MainLoop(game), PowerOff);
  ASSERT_EQ(keyboard.waits.size(), 5u);
  for (const auto& wait : keyboard.waits) EXPECT_GT(wait.deadline, wait.at);
}

INSTANTIATE_TEST_SUITE_P(Clocks, BeatAfterAJump,
                         ::testing::Values(Jump{kHeadlessStartOfDay, 1e9},  // a machine asleep for decades
                                           Jump{kHeadlessStartOfDay, 5e15},  // past where a beat still shows
                                           Jump{5e15, 0.5}));

}  // namespace
}  // namespace morglub
