#include "console/Console.h"

#include <algorithm>

#include "console/ScreenImage.h"

namespace morglub {
namespace {

using ascii::kBackspace;
using ascii::kEnter;
using ascii::kEscape;
constexpr std::uint8_t kLeftArrowGlyph = 27;  // how Enter shows on the key line

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

Console::Console(Devices devices, DisplayKind display)
    : keyboard_(devices.keyboard), clock_(devices.clock), sound_(devices.sound), images_(devices.images) {
  switch (display) {
    case DisplayKind::Color: bios_[bios::kEquipment] = 0x20; break;
    case DisplayKind::Mono: bios_[bios::kEquipment] = 0x30; break;
    case DisplayKind::Ega:
      bios_[bios::kEquipment] = 0x30;
      bios_[bios::kEgaInformation] = 2;
      break;
    case DisplayKind::None: break;
  }
  bios_[bios::kKeyboardFlags] = bios::kNumLock;
}

Cell Console::Blank() const {
  return Cell{' ', screen_.Mode() == ScreenMode::Picture ? std::uint8_t{0} : MakeAttribute(foreground_, background_)};
}

void Console::SetScreenMode(int mode) {
  const auto wanted = static_cast<ScreenMode>(mode);
  if (wanted == screen_.Mode()) return;
  // The picture mode is 40 columns wide and so is the text mode that follows
  // it; the monochrome graphics mode is 80 wide.
  int width = 80;
  if (wanted == ScreenMode::Picture || (wanted == ScreenMode::Text && screen_.Mode() == ScreenMode::Picture)) {
    width = 40;
  }
  if (wanted == ScreenMode::Picture) screen_.SetPictureColors(0, 1);
  screen_.Reset(wanted, width, Cell{' ', MakeAttribute(7, 0)});
  cursorRow_ = cursorCol_ = 1;
  if (functionKeyLine_) DrawFunctionKeyLine();
  SyncCursor();
}

void Console::SetWidth(int columns) {
  if (columns == screen_.Width()) return;
  screen_.Reset(screen_.Mode(), columns, Blank());
  cursorRow_ = cursorCol_ = 1;
  if (functionKeyLine_) DrawFunctionKeyLine();
  SyncCursor();
}

void Console::SetColor(int foreground, int background) {
  if (screen_.Mode() == ScreenMode::Picture) {
    screen_.SetPictureColors(foreground, background);
    return;
  }
  foreground_ = foreground;
  background_ = background;
}

void Console::ClearScreen() {
  screen_.FillRows(1, functionKeyLine_ ? Screen::kRows - 1 : Screen::kRows, Blank());
  if (screen_.Mode() == ScreenMode::Picture) screen_.ClearPicture();
  cursorRow_ = cursorCol_ = 1;
  SyncCursor();
  Tell([](TextListener& listener) { listener.ScreenCleared(); });
}

void Console::Locate(int row, int col) {
  cursorRow_ = std::clamp(row, 1, Screen::kRows);
  cursorCol_ = std::clamp(col, 1, screen_.Width());
  SyncCursor();
}

void Console::Locate(int row, int col, int cursor) {
  Locate(row, col);
  screen_.SetCursorVisible(cursor != 0);
}

void Console::SyncCursor() { screen_.SetCursor(cursorRow_, std::min(cursorCol_, screen_.Width())); }

void Console::NewLine() {
  cursorCol_ = 1;
  if (cursorRow_ < Screen::kRows) ++cursorRow_;
}

void Console::PutChar(std::uint8_t code, std::uint8_t attribute) {
  if (cursorCol_ > screen_.Width()) {
    // Text that runs past the last column goes on at the start of the next
    // row; past the last row it is lost.
    if (cursorRow_ == Screen::kRows) return;
    NewLine();
  }
  screen_.Put(cursorRow_, cursorCol_, Cell{code, attribute});
  ++cursorCol_;
}

void Console::PrintText(std::string_view text, bool newline) {
  if (text.find_first_not_of(' ') != std::string_view::npos) {
    Tell([&](TextListener& listener) { listener.TextWritten(cursorRow_, cursorCol_, text); });
  }
  const std::uint8_t attribute =
      screen_.Mode() == ScreenMode::Picture ? std::uint8_t{3} : MakeAttribute(foreground_, background_);
  for (const char c : text) PutChar(static_cast<std::uint8_t>(c), attribute);
  if (newline) NewLine();
  SyncCursor();
}

void Console::PrintUsing(std::string_view format, const std::vector<UsingValue>& values, bool newline) {
  PrintText(FormatUsing(format, values), newline);
}

void Console::LoadScreenImage(const std::string& fileName) {
  const auto file = images_.Read(fileName);
  const auto image = ParseScreenImage(file.bytes, file.path.string());
  if (screen_.Mode() == ScreenMode::Picture) {
    screen_.WritePictureMemory(image.offset, image.data);
  } else {
    screen_.WriteTextMemory(image.offset, image.data);
  }
  Tell([&](TextListener& listener) { listener.ImageShown(fileName); });
}

void Console::Accept(KeyPress key) {
  if (key.extended) {
    const int number = key.code - scan::kF1 + 1;
    if (number >= 1 && number <= 10 && !functionKeys_[number - 1].empty()) {
      for (const char c : functionKeys_[number - 1]) typed_.push_back(KeyPress::Char(static_cast<std::uint8_t>(c)));
      return;
    }
    typed_.push_back(key);
    return;
  }
  std::uint8_t code = key.code;
  if ((bios_[bios::kKeyboardFlags] & bios::kCapsLock) && code >= 'a' && code <= 'z') code -= 'a' - 'A';
  typed_.push_back(KeyPress::Char(code));
}

std::optional<KeyPress> Console::PollKey() {
  if (typed_.empty()) {
    if (auto key = keyboard_.Poll()) Accept(*key);
  }
  if (typed_.empty()) return std::nullopt;
  const KeyPress key = typed_.front();
  typed_.pop_front();
  return key;
}

KeyPress Console::WaitKey() {
  Tell([](TextListener& listener) { listener.KeyAwaited(); });
  for (;;) {
    if (auto key = PollKey()) return *key;
    keyboard_.WaitForKey(kForever);
  }
}

KeyPress Console::WaitNewKey() {
  DiscardTypedKeys();
  return WaitKey();
}

std::string Console::InputLine(std::string_view prompt) {
  // Keys pressed while the pages before it were read answer nothing.
  DiscardTypedKeys();
  PrintText(prompt, false);
  const int startRow = cursorRow_;
  const int startCol = std::min(cursorCol_, screen_.Width());
  const std::size_t room = static_cast<std::size_t>(screen_.Width() - startCol + 1);
  // The cursor shows while the line is typed, and only then.
  const bool cursorWasVisible = screen_.CursorVisible();
  screen_.SetCursorVisible(true);
  Tell([](TextListener& listener) { listener.LineAwaited(); });
  std::string line;
  std::size_t shown = 0;  // cells of the row the echo has written
  for (;;) {
    const std::optional<KeyPress> key = PollKey();
    if (!key) {
      keyboard_.WaitForKey(kForever);
      continue;
    }
    if (key->extended) continue;  // cursor and other extended keys do not edit here
    const std::uint8_t code = key->code;
    if (code == kEnter) {
      if (!Trim(line).empty()) break;
      Tell([](TextListener& listener) { listener.LineAwaited(); });  // the prompt stays
      continue;
    }
    if (code == kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
    } else if (code == kEscape) {
      line.clear();
    } else if (code < 32 || line.size() >= room) {
      Beep();
      continue;
    } else {
      line += static_cast<char>(code);
    }
    // Echo: redraw the line as typed so far and blank what was erased, but
    // leave the cells beyond it as the screen had them.
    const std::size_t repaint = std::max(line.size(), shown);
    shown = line.size();
    for (std::size_t i = 0; i < repaint; ++i) {
      const std::uint8_t shown = i < line.size() ? static_cast<std::uint8_t>(line[i]) : ' ';
      screen_.Put(startRow, startCol + static_cast<int>(i), Cell{shown, MakeAttribute(foreground_, background_)});
    }
    cursorRow_ = startRow;
    cursorCol_ = startCol + static_cast<int>(line.size());
    SyncCursor();
  }
  Tell([&](TextListener& listener) { listener.TextWritten(startRow, startCol, line); });
  cursorRow_ = startRow;
  NewLine();
  SyncCursor();
  screen_.SetCursorVisible(cursorWasVisible);
  return Trim(line);
}

void Console::DiscardTypedKeys() {
  typed_.clear();
  keyboard_.DiscardTyped();
}

void Console::SetFunctionKey(int number, std::string text) {
  if (number < 1 || number > 10) return;
  functionKeys_[number - 1] = std::move(text);
  if (functionKeyLine_) DrawFunctionKeyLine();
}

void Console::ShowFunctionKeys(bool on) {
  functionKeyLine_ = on;
  if (on) {
    DrawFunctionKeyLine();
    Tell([&](TextListener& listener) { listener.FunctionKeysShown(functionKeys_); });
  } else {
    screen_.FillRows(Screen::kRows, Screen::kRows, Blank());
  }
}

void Console::DrawFunctionKeyLine() {
  // Each key takes eight cells: its number, then the start of its text in
  // reverse video, as many keys as the width holds.
  screen_.FillRows(Screen::kRows, Screen::kRows, Cell{' ', MakeAttribute(7, 0)});
  const int keys = screen_.Width() / 8;
  for (int k = 0; k < keys; ++k) {
    int col = k * 8 + 1;
    const std::string number = std::to_string(k + 1);
    for (const char c : number) screen_.Put(Screen::kRows, col++, Cell{static_cast<std::uint8_t>(c), MakeAttribute(7, 0)});
    const int textCells = 7 - static_cast<int>(number.size());
    for (int i = 0; i < textCells; ++i) {
      std::uint8_t shown = ' ';
      if (i < static_cast<int>(functionKeys_[k].size())) {
        shown = static_cast<std::uint8_t>(functionKeys_[k][i]);
        if (shown == kEnter) shown = kLeftArrowGlyph;
      }
      screen_.Put(Screen::kRows, col++, Cell{shown, i < textCells - 1 ? MakeAttribute(0, 7) : MakeAttribute(7, 0)});
    }
  }
}

void Console::Beep() { sound_.Bell(clock_.Now()); }

std::uint8_t Console::ReadBiosByte(int offset) const { return bios_[static_cast<std::size_t>(offset) & 0xFF]; }

void Console::WriteBiosByte(int offset, std::uint8_t value) { bios_[static_cast<std::size_t>(offset) & 0xFF] = value; }

}  // namespace morglub
