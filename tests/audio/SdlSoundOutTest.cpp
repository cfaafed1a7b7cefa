#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "SignalMeasures.h"
#include "frontends/audio/SdlSoundOut.h"
#include "frontends/audio/TimerChip.h"

namespace morglub {
namespace {

using testing::Samples;

// Game time that follows the wall clock, as a terminal's does.
class WallClock : public Clock {
 public:
  double Now() const override {
    return kStart + std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  }
  void SleepUntil(double until) override {
    const double wait = until - Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  static constexpr double kStart = 43200;

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Everything written to standard error (by this process, its libraries and
// their threads) while `action` runs.
std::string StandardErrorOf(const std::function<void()>& action) {
  std::fflush(stderr);
  const auto path = std::filesystem::temp_directory_path() / ("morglub-stderr-" + std::to_string(::getpid()));
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file, STDERR_FILENO);
  ::close(file);
  action();
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::ifstream in(path);
  std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return written;
}

// What the game plays in a fight round, as a caller would hand it over.
void PlayFightRound(SoundOut& sound, const Clock& clock) {
  const double now = clock.Now();
  sound.Play(Note{now, 100, 1 / 18.2});
  sound.Play(Note{now + 1 / 18.2, 120, 3 / 18.2});
  sound.Play(Note{now + 4 / 18.2, 200, 1 / 18.2});
}

// Whether SDL2 is in this process: ctest runs each test in a process of its
// own, which does not link SDL.
bool SdlLoaded() {
  void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library != nullptr) ::dlclose(library);
  return library != nullptr;
}

// The disk driver: a device that writes its stream to a file in real time.
class DiskAudio {
 public:
  DiskAudio()
      : path_(std::filesystem::temp_directory_path() / ("morglub-disk-audio-" + std::to_string(::getpid()))),
        driver_("SDL_AUDIODRIVER", "disk"),
        file_("SDL_DISKAUDIOFILE", path_.string()) {}
  ~DiskAudio() { std::filesystem::remove(path_); }

  // What the device was given, once it is closed.
  Samples Stream() const {
    std::ifstream in(path_, std::ios::binary);
    Samples stream;
    float sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) stream.push_back(sample);
    return stream;
  }

 private:
  std::filesystem::path path_;
  ScopedEnvironment driver_;
  ScopedEnvironment file_;
};

// The first and last samples that are not silence; first is the stream's
// size when all is silent.
std::pair<std::size_t, std::size_t> Heard(const Samples& stream) {
  std::size_t first = stream.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    if (std::abs(stream[i]) < 0.005) continue;
    first = std::min(first, i);
    last = i;
  }
  return {first, last};
}

TEST(SdlSoundOut, MutedNeverLoadsSdl) {
  WallClock clock;
  SdlSoundOut sound(clock, true, [] {});
  sound.OpenDevice();
  PlayFightRound(sound, clock);
  EXPECT_FALSE(sound.HasDevice());
  EXPECT_FALSE(SdlLoaded());
}

// Loading SDL and finding a device is slow: it waits until asked, so that the
// first screen is drawn first.
TEST(SdlSoundOut, LoadsSdlAndOpensTheDeviceOnlyWhenAsked) {
  const DiskAudio disk;
  WallClock clock;
  SdlSoundOut sound(clock, false, [] {});
  EXPECT_FALSE(SdlLoaded());
  EXPECT_FALSE(sound.HasDevice());
  sound.OpenDevice();
  EXPECT_TRUE(SdlLoaded());
  if (!sound.HasDevice()) GTEST_SKIP() << "this SDL has no disk audio driver";
}

// Should a note come before anyone asked for the device, the note opens it.
TEST(SdlSoundOut, TheFirstNoteOpensTheDeviceAndIsHeard) {
  const DiskAudio disk;
  WallClock clock;
  {
    SdlSoundOut probe(clock, false, [] {});
    probe.OpenDevice();
    if (!probe.HasDevice()) GTEST_SKIP() << "this SDL has no disk audio driver";
  }
  {
    SdlSoundOut sound(clock, false, [] {});
    const double start = clock.Now() + 0.1;
    sound.Play(Note{start, 1000, 0.25});
    EXPECT_TRUE(sound.HasDevice());
    clock.SleepUntil(start + 0.8);
  }
  const Samples stream = disk.Stream();
  const auto [first, last] = Heard(stream);
  ASSERT_LT(first, stream.size()) << "nothing was heard in " << stream.size() << " samples";
  EXPECT_NEAR(static_cast<double>(last + 1 - first), 0.25 * 48000, 20);
  EXPECT_NEAR(testing::MeasuredPitch(stream, first + 500, last - 500, 48000), TimerChipPitch(1000), 0.05);
}

TEST(SdlSoundOut, MutedOpensNoDeviceRingsNoBellAndSaysNothing) {
  WallClock clock;
  int bells = 0;
  const std::string said = StandardErrorOf([&] {
    SdlSoundOut sound(clock, true, [&] { ++bells; });
    EXPECT_FALSE(sound.HasDevice());
    PlayFightRound(sound, clock);
    sound.Bell(clock.Now());
  });
  EXPECT_EQ(bells, 0);
  EXPECT_EQ(said, "");
}

TEST(SdlSoundOut, WithoutASoundDriverIsSilentButRingsTheBell) {
  const ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  WallClock clock;
  int bells = 0;
  const std::string said = StandardErrorOf([&] {
    SdlSoundOut sound(clock, false, [&] { ++bells; });
    EXPECT_FALSE(sound.HasDevice());
    PlayFightRound(sound, clock);
    sound.Bell(clock.Now());
  });
  EXPECT_EQ(bells, 1);
  EXPECT_EQ(said, "");
}

TEST(SdlSoundOut, LookingForTheUsualDeviceSaysNothing) {
  // On a machine without a sound card ALSA complains on standard error.
  WallClock clock;
  const std::string said = StandardErrorOf([&] {
    SdlSoundOut sound(clock, false, [] {});
    PlayFightRound(sound, clock);
  });
  EXPECT_EQ(said, "");
}

// SDL's "disk" driver is a device that writes what it is given to a file in
// real time: the whole path from game time to the device's stream, offline.
TEST(SdlSoundOut, NotesReachTheDeviceInTimeAtTheTimerChipPitch) {
  const DiskAudio disk;
  constexpr double kRate = 48000;
  constexpr double kDelay = 0.2;
  WallClock clock;
  {
    SdlSoundOut sound(clock, false, [] {});
    sound.OpenDevice();
    if (!sound.HasDevice()) GTEST_SKIP() << "this SDL has no disk audio driver";
    const double start = clock.Now() + kDelay;
    sound.Play(Note{start, 1000, 0.25});
    sound.Play(Note{start + 0.25, 1500, 0.25});
    clock.SleepUntil(start + 1.0);  // time to spare for a busy machine
  }
  const Samples stream = disk.Stream();
  const auto [first, last] = Heard(stream);
  ASSERT_LT(first, stream.size()) << "nothing was heard in " << stream.size() << " samples";
  // Heard after its game time and the lead, give or take the device's
  // buffering on a busy machine.
  EXPECT_GE(static_cast<double>(first), kDelay * kRate);
  EXPECT_LE(static_cast<double>(first), (kDelay + 0.1) * kRate);
  // Half a second of sound, the two notes without a gap.
  EXPECT_NEAR(static_cast<double>(last + 1 - first), 0.5 * kRate, 20);
  const std::size_t change = first + static_cast<std::size_t>(0.25 * kRate);
  EXPECT_NEAR(testing::MeasuredPitch(stream, first + 500, change - 500, kRate), TimerChipPitch(1000), 0.05);
  EXPECT_NEAR(testing::MeasuredPitch(stream, change + 500, last - 500, kRate), TimerChipPitch(1500), 0.05);
  EXPECT_GT(testing::Peak(std::span(stream).subspan(change - 100, 200)), 0.2);
}

}  // namespace
}  // namespace morglub
