// A console over test devices: a virtual clock, a keyboard fed by the test,
// silence, and a temporary folder for picture files.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/Console.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"

namespace morglub::testing {

// A keyboard fed from a queue the test fills. Keys come out in the order they were pushed.
class QueueKeyboard : public Keyboard {
 public:
  std::deque<KeyPress> keys;
  int discards = 0;

  std::optional<KeyPress> Poll() override {
    if (keys.empty()) return std::nullopt;
    KeyPress key = keys.front();
    keys.pop_front();
    return key;
  }
  void WaitForKey(double) override {
    // Returns at once while keys are queued. With none left it throws PowerOff, ending a run that
    // would otherwise wait for ever.
    if (keys.empty()) throw PowerOff{};  // nothing more will ever be typed
  }
  // Only counts the calls and leaves the queue as it is, so tests check the count.
  void DiscardTyped() override { ++discards; }

  // Each byte becomes a plain character key. The unsigned cast keeps codes above 127 at their
  // value.
  void Type(const std::string& text) {
    for (const char c : text) keys.push_back(KeyPress::Char(static_cast<std::uint8_t>(c)));
  }
};

// Each instance gets its own directory under the system temp directory, named by process id and a
// per-process counter. It is removed with all its contents on destruction, with errors ignored.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("morglub-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }
  // Writes the bytes as a binary file of this name in the folder, replacing any file already
  // there.
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

// Members are built in declaration order. The folder exists before images is pointed at it, and
// every device exists before the console takes them.
class ConsoleFixture : public ::testing::Test {
 protected:
  explicit ConsoleFixture(DisplayKind display = DisplayKind::Color)
      : images(std::vector<std::filesystem::path>{folder.Path()}),
        console({keyboard, clock, sound, images}, display) {}

  const Screen& screen() const { return console.GetScreen(); }
  // Reads back one row's character codes over columns 1 to the current width. Rows and columns
  // count from 1.
  std::string RowText(int row) const {
    std::string text;
    for (int col = 1; col <= screen().Width(); ++col) text += static_cast<char>(screen().At(row, col).code);
    return text;
  }

  TempFolder folder;
  VirtualClock clock;
  QueueKeyboard keyboard;
  SilentSound sound;
  AssetFolder images;
  Console console;
};

}  // namespace morglub::testing
