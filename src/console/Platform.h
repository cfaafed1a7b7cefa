// The seams between the game and the machine it runs on. The game reads time,
// keys and plays sound only through these; the terminal, headless and window
// front ends each provide their own.
#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

namespace morglub {

// Scan codes of the extended keys the game knows (the second byte of a
// two-byte key text).
namespace scan {
inline constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kIns = 0x52;
inline constexpr std::uint8_t kDel = 0x53;
inline constexpr std::uint8_t kF11 = 0x85;  // says where the player is
inline constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(kF1 + n - 1); }
}  // namespace scan

// Ordinary keys that edit rather than type a character.
namespace ascii {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
}  // namespace ascii

// One keystroke as the keyboard delivers it: an ordinary character (code
// page 437 code) or an extended key (scan code). Function keys are extended
// keys; the console turns them into their programmed texts.
struct KeyPress {
  bool extended = false;
  std::uint8_t code = 0;

  static KeyPress Char(std::uint8_t c) { return {false, c}; }
  static KeyPress Extended(std::uint8_t scanCode) { return {true, scanCode}; }
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Game time in seconds. It starts at the time of day (seconds since midnight)
// and never runs backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;
  // Lets time pass until `until`, reading no keys: keys typed meanwhile stay
  // waiting. A terminal sleeps; the headless clock jumps.
  virtual void SleepUntil(double until) = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key typed, or nothing; never waits. This is the game asking for
  // a key.
  virtual std::optional<KeyPress> Poll() = 0;
  // Waits until a key may be ready or `deadline` (game time) is reached,
  // whichever comes first.
  virtual void WaitForKey(double deadline) = 0;
  // Drops the keys that were typed before the game was ready for them.
  virtual void DiscardTyped() = 0;
  // The game is about to clear the screen for the last time.
  virtual void GameEnding() {}
};

// One sound of the speaker, placed in game time.
struct Note {
  double start = 0;      // game seconds
  double frequency = 0;  // Hz
  double length = 0;     // seconds of sound
};

class SoundOut {
 public:
  virtual ~SoundOut() = default;
  virtual void Play(const Note& note) = 0;
  // The console bell, at game time `at`.
  virtual void Bell(double at) = 0;
};

// Thrown by a front end when the machine is switched off under the game: the
// script of a headless run has no line left, or the player left (the
// terminal hung up or was closed, a signal asked the game to end, the window
// was closed). A game in play is saved for a player who left, as SAVE would
// save it; nothing else is saved or cleaned up.
struct PowerOff : std::exception {
  explicit PowerOff(int status = 0, bool left = false) : exitStatus(status), playerLeft(left) {}
  const char* what() const noexcept override { return "the machine was switched off"; }
  int exitStatus;
  bool playerLeft;
};

}  // namespace morglub
