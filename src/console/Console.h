// The one place through which the game draws and reads: the text screen, the
// keyboard with its function keys, screen-image files and the BIOS bytes.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/AssetFolder.h"
#include "console/Platform.h"
#include "console/PrintUsing.h"
#include "console/Screen.h"

namespace morglub {

// Offsets of the BIOS data area that the game reads and writes.
namespace bios {
inline constexpr int kEquipment = 0x10;
inline constexpr int kKeyboardFlags = 0x17;
inline constexpr int kEgaInformation = 0x87;
inline constexpr std::uint8_t kNumLock = 0x20;
inline constexpr std::uint8_t kCapsLock = 0x40;
}  // namespace bios

// What kind of display the machine pretends to have.
enum class DisplayKind { Color, Mono, Ega, None };

// Told of every text written to the screen (a message log listens here),
// and of what else a player would notice: a cleared screen, a picture file
// shown, the game waiting for a key or a typed line, the function keys.
class TextListener {
 public:
  virtual ~TextListener() = default;
  virtual void TextWritten(int row, int col, std::string_view cp437Text) = 0;
  virtual void ScreenCleared() {}
  virtual void ImageShown(std::string_view /*fileName*/) {}
  virtual void KeyAwaited() {}
  virtual void LineAwaited() {}
  virtual void FunctionKeysShown(const std::array<std::string, 10>& /*texts*/) {}
};

class Console {
 public:
  struct Devices {
    Keyboard& keyboard;
    Clock& clock;
    SoundOut& sound;
    const AssetFolder& images;
  };

  Console(Devices devices, DisplayKind display);

  const Screen& GetScreen() const { return screen_; }
  Clock& GetClock() { return clock_; }
  Keyboard& GetKeyboard() { return keyboard_; }
  // The one listener, or none; AddTextListener adds another beside it.
  void SetTextListener(TextListener* listener) {
    listeners_.clear();
    AddTextListener(listener);
  }
  void AddTextListener(TextListener* listener) {
    if (listener != nullptr) listeners_.push_back(listener);
  }

  // Screen.
  void SetScreenMode(int mode);
  void SetWidth(int columns);
  void SetColor(int foreground, int background);
  void ClearScreen();
  void Locate(int row, int col);
  void Locate(int row, int col, int cursor);  // the game only gives 0: hide the cursor
  void PrintText(std::string_view text, bool newline = true);
  void PrintUsing(std::string_view format, const std::vector<UsingValue>& values, bool newline = true);
  void LoadScreenImage(const std::string& fileName);

  // Keyboard.
  // The next key typed, or nothing; a function key arrives as the characters
  // of its text, one at a time.
  std::optional<KeyPress> PollKey();
  // Waits for the next key.
  KeyPress WaitKey();
  // Waits for a key typed from now on: keys typed before the question showed
  // answer nothing.
  KeyPress WaitNewKey();
  // A line typed after the prompt, blanks at both ends removed; keys typed
  // before the prompt showed are dropped, and an empty line is not taken.
  std::string InputLine(std::string_view prompt);
  void DiscardTypedKeys();
  void SetFunctionKey(int number, std::string text);
  void ShowFunctionKeys(bool on);

  void Beep();
  std::uint8_t ReadBiosByte(int offset) const;
  void WriteBiosByte(int offset, std::uint8_t value);

  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }

 private:
  Cell Blank() const;
  void PutChar(std::uint8_t code, std::uint8_t attribute);
  void NewLine();
  void SyncCursor();
  void DrawFunctionKeyLine();
  void Accept(KeyPress key);
  template <typename Event>
  void Tell(Event&& event) {
    for (TextListener* listener : listeners_) event(*listener);
  }

  Keyboard& keyboard_;
  Clock& clock_;
  SoundOut& sound_;
  const AssetFolder& images_;
  std::vector<TextListener*> listeners_;

  Screen screen_;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  int foreground_ = 7;
  int background_ = 0;
  bool functionKeyLine_ = false;
  std::array<std::string, 10> functionKeys_;
  std::deque<KeyPress> typed_;  // keys typed and not yet taken
  std::array<std::uint8_t, 256> bios_{};
};

}  // namespace morglub
