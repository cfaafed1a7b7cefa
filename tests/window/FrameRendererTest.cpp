// The window's pictures of known screens, pixel for pixel, against small
// stored PNGs (see GoldenFrame.h), and the blink timing.
#include <gtest/gtest.h>

#include <functional>

#include "GoldenFrame.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/FrameRenderer.h"
#include "unit/RoomEntryFixture.h"

namespace morglub::testing {
namespace {

const Cp437Font& Font() {
  static const Cp437Font font = LoadUnifontHex(DefaultFontFile());
  return font;
}

Frame Render(const Screen& screen, BlinkPhase phase = {}) {
  Frame frame;
  RenderScreen(screen, Font(), phase, frame);
  return frame;
}

// A colour text page at 80 columns: every colour on every background, the
// pictures of codes 1..31 and the upper half of the code page.
void DrawColourPage(Console& console) {
  console.SetWidth(80);
  for (int background = 0; background < 8; ++background) {
    console.Locate(2 + background, 1);
    for (int foreground = 0; foreground < 16; ++foreground) {
      console.SetColor(foreground, background);
      console.PrintText("Ab" + std::to_string(foreground) + " ", false);
    }
  }
  console.SetColor(15, 1);
  console.Locate(12, 1);
  std::string pictures;
  for (int code = 1; code < 32; ++code) pictures += static_cast<char>(code);
  console.PrintText(pictures + static_cast<char>(127));
  std::string upper;
  for (int code = 128; code < 256; ++code) upper += static_cast<char>(code);
  console.SetColor(14, 0);
  console.PrintText(upper.substr(0, 80));
  console.PrintText(upper.substr(80));
}

// Four bands of the picture's four colours, a diagonal line of colour 3 and
// a word of text over it in colour 1.
Screen Picture(int palette) {
  Screen screen;
  screen.Reset(ScreenMode::Picture, 40, Cell{});
  screen.SetPictureColors(0, palette);
  for (int y = 0; y < Screen::kPixelHeight; ++y) {
    const std::size_t rowStart =
        (y % 2 == 0 ? 0 : Screen::kOddRowsOffset) + static_cast<std::size_t>(y / 2) * Screen::kBytesPerPixelRow;
    for (int byte = 0; byte < Screen::kBytesPerPixelRow; ++byte) {
      const int band = byte / 20;  // 80 pixels per band
      std::uint8_t value = static_cast<std::uint8_t>(band * 0x55);
      const int diagonalByte = y * 80 / Screen::kPixelHeight;
      if (byte == diagonalByte) value = 0xFF;
      screen.WritePictureMemory(rowStart + static_cast<std::size_t>(byte), value);
    }
  }
  const std::string word = "MORGLUB";
  for (std::size_t i = 0; i < word.size(); ++i) {
    screen.Put(13, 17 + static_cast<int>(i), Cell{static_cast<std::uint8_t>(word[i]), 1});
  }
  return screen;
}

// A 40-column page with a blinking red-on-blue word and a shown cursor.
Screen BlinkingWord() {
  Screen screen;
  screen.Reset(ScreenMode::Text, 40, Cell{' ', MakeAttribute(7, 0)});
  const std::string word = "BLINK";
  for (std::size_t i = 0; i < word.size(); ++i) {
    screen.Put(5, 3 + static_cast<int>(i), Cell{static_cast<std::uint8_t>(word[i]), MakeAttribute(16 + 12, 1)});
    screen.Put(6, 3 + static_cast<int>(i), Cell{static_cast<std::uint8_t>(word[i]), MakeAttribute(10, 0)});
  }
  screen.SetCursor(7, 3);
  screen.SetCursorVisible(true);
  return screen;
}

struct GoldenCase {
  const char* name;
  std::function<Frame()> render;
};
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class FrameGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FrameGoldenTest, MatchesStoredPicture) { EXPECT_TRUE(MatchesGoldenFrame(GetParam().render(), GetParam().name)); }

INSTANTIATE_TEST_SUITE_P(
    Screens, FrameGoldenTest,
    ::testing::Values(
        // The lady's parlor as room entry draws it on a colour display: 40
        // columns of double-width cells, its walls, furniture and a DIAMOND.
        GoldenCase{"room-40-columns",
                   [] {
                     RoomEntryFixture fixture;
                     fixture.PutObject(kDiamond, Location::In("G5"), 6, 15);
                     fixture.Enter("G5");
                     return Render(fixture.console.GetScreen());
                   }},
        GoldenCase{"page-80-columns",
                   [] {
                     RoomEntryFixture fixture;
                     DrawColourPage(fixture.console);
                     return Render(fixture.console.GetScreen());
                   }},
        GoldenCase{"picture-palette-1", [] { return Render(Picture(1)); }},
        GoldenCase{"picture-palette-0", [] { return Render(Picture(0)); }},
        GoldenCase{"blink-shown", [] { return Render(BlinkingWord(), BlinkPhase{true, true}); }},
        GoldenCase{"blink-hidden", [] { return Render(BlinkingWord(), BlinkPhase{false, false}); }},
        // The monochrome graphics mode: every cell white on black, nothing
        // blinks.
        GoldenCase{"mono-graphics", [] {
                     Screen screen;
                     screen.Reset(ScreenMode::MonoGraphics, 80, Cell{' ', MakeAttribute(7, 0)});
                     const std::string line = "THE MANOR OF THE MORGLUB";
                     for (std::size_t i = 0; i < line.size(); ++i) {
                       screen.Put(3, 5 + static_cast<int>(i),
                                  Cell{static_cast<std::uint8_t>(line[i]), MakeAttribute(16 + 14, 4)});
                     }
                     return Render(screen, BlinkPhase{false, false});
                   }}));

// The hidden phase differs from the shown one only where the blinking word
// and the cursor are, and shows the cell's background there.
TEST(BlinkTest, HiddenPhaseBlanksOnlyTheBlinkingCellsAndTheCursor) {
  const Screen screen = BlinkingWord();
  const Frame shown = Render(screen, {true, true});
  const Frame hidden = Render(screen, {false, false});
  const std::uint32_t blue = PcColorRgb(1);
  int changed = 0;
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) {
      const int row = y / 16 + 1;
      const int col = x / 16 + 1;
      const bool blinkingCell = row == 5 && col >= 3 && col <= 7;
      const bool cursorCell = row == 7 && col == 3;
      if (blinkingCell) {
        EXPECT_EQ(hidden.At(x, y), blue) << x << "," << y;
      }
      if (!blinkingCell && !cursorCell) {
        ASSERT_EQ(hidden.At(x, y), shown.At(x, y)) << x << "," << y;
      }
      if (shown.At(x, y) != hidden.At(x, y)) ++changed;
    }
  }
  EXPECT_GT(changed, 0);
}

TEST(BlinkTest, PhasesFollowTheGameClock) {
  struct Case {
    double seconds;
    BlinkPhase phase;
  };
  const Case cases[] = {
      {0.0, {true, true}},     {0.14, {true, false}},  {0.27, {false, true}},
      {0.41, {false, false}},  {0.54, {true, true}},   {3600.01, {true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(BlinkPhaseAt(c.seconds), c.phase) << c.seconds;
  // The next change is the first time after now at which the phase differs.
  for (const double now : {0.0, 0.1, 0.2666, 12.345}) {
    const double next = NextBlinkChange(now);
    EXPECT_GT(next, now);
    EXPECT_NE(BlinkPhaseAt(next), BlinkPhaseAt(now)) << now;
    EXPECT_EQ(BlinkPhaseAt((now + next) / 2), BlinkPhaseAt(now)) << now;
  }
}

TEST(BlinkTest, OnlyBlinkingCellsAndAShownCursorBlink) {
  struct Case {
    const char* name;
    std::function<void(Screen&)> draw;
    bool text;
    bool cursor;
  };
  const Case cases[] = {
      {"plain page", [](Screen&) {}, false, false},
      {"shown cursor", [](Screen& s) { s.SetCursorVisible(true); }, false, true},
      {"blinking cell in the last corner", [](Screen& s) { s.Put(25, 80, Cell{'X', MakeAttribute(16 + 7, 0)}); },
       true, false},
      {"monochrome graphics never blink, the cursor does",
       [](Screen& s) {
         s.Reset(ScreenMode::MonoGraphics, 80, Cell{'X', MakeAttribute(16 + 7, 0)});
         s.SetCursorVisible(true);
       },
       false, true},
      {"pictures have no cursor",
       [](Screen& s) {
         s.Reset(ScreenMode::Picture, 40, Cell{'X', MakeAttribute(16 + 7, 0)});
         s.SetCursorVisible(true);
       },
       false, false},
  };
  for (const Case& c : cases) {
    Screen screen;
    c.draw(screen);
    const BlinkingParts parts = BlinkingPartsOf(screen);
    EXPECT_EQ(parts.text, c.text) << c.name;
    EXPECT_EQ(parts.cursor, c.cursor) << c.name;
  }
}

// What does not blink stays in the shown phase, and a screen where nothing
// blinks never needs waking for the blink.
TEST(BlinkTest, PartsThatDoNotBlinkStayShown) {
  const BlinkingParts textOnly{true, false};
  EXPECT_EQ(BlinkPhaseAt(0.14, textOnly), (BlinkPhase{true, true}));
  EXPECT_EQ(BlinkPhaseAt(0.27, textOnly), (BlinkPhase{false, true}));
  EXPECT_NEAR(NextBlinkChange(0.01, textOnly), kTextBlinkHalfPeriod, 1e-9);
  EXPECT_EQ(NextBlinkChange(5.0, BlinkingParts{}), kForever);
}

// The painter keeps one frame as a whole render would draw it, while drawing
// only the cells whose look changed: a blink draws the blinking cell and the
// cursor's cell and nothing else.
constexpr int kWideCell = 16;  // a cell of a 40-column page
constexpr int kCellHigh = 16;

FrameRect CellAt(int row, int col, int cells = 1, int width = kWideCell) {
  return FrameRect{(col - 1) * width, (row - 1) * kCellHigh, cells * width, kCellHigh};
}

TEST(FramePainterTest, KeepsTheWholeRendersFrameDrawingOnlyWhatChanged) {
  const FrameRect whole{0, 0, Frame::kWidth, Frame::kHeight};
  struct Step {
    const char* name;
    std::function<void(Screen&)> change;
    BlinkPhase phase;
    std::vector<FrameRect> drawn;
  };
  const Step steps[] = {
      {"the first page",
       [](Screen& s) {
         s.Reset(ScreenMode::Text, 40, Cell{' ', MakeAttribute(7, 1)});
         s.Put(5, 10, Cell{'W', MakeAttribute(16 + 14, 4)});
         s.Put(2, 2, Cell{0xDB, MakeAttribute(6, 0)});
         s.SetCursor(20, 22);
         s.SetCursorVisible(true);
       },
       {true, true}, {whole}},
      {"nothing new", [](Screen&) {}, {true, true}, {}},
      {"the blink hides the text and the cursor", [](Screen&) {}, {false, false},
       {CellAt(5, 10), CellAt(20, 22)}},
      {"a letter typed where the cursor was, the cursor one further",
       [](Screen& s) {
         s.Put(20, 22, Cell{'G', MakeAttribute(15, 1)});
         s.SetCursor(20, 23);
       },
       {false, true}, {CellAt(20, 22, 2)}},
      {"the blinking cell stops blinking in its hidden phase",
       [](Screen& s) { s.Put(5, 10, Cell{'W', MakeAttribute(14, 4)}); }, {false, true}, {CellAt(5, 10)}},
      {"80 columns", [](Screen& s) { s.Reset(ScreenMode::Text, 80, Cell{'.', MakeAttribute(2, 0)}); }, {true, true},
       {whole}},
      {"a cell of the 80-column page", [](Screen& s) { s.Put(25, 80, Cell{'Z', MakeAttribute(12, 0)}); }, {true, true},
       {CellAt(25, 80, 1, 8)}},
      {"a picture", [](Screen& s) { s = Picture(1); }, {true, true}, {whole}},
      {"the same picture", [](Screen&) {}, {false, false}, {}},
      {"the picture changed", [](Screen& s) { s.WritePictureMemory(0, std::uint8_t{0xFF}); }, {true, true}, {whole}},
  };
  Screen screen;
  Frame frame;
  FramePainter painter;
  for (const Step& step : steps) {
    step.change(screen);
    const std::vector<FrameRect> drawn = painter.Paint(screen, Font(), step.phase, frame);
    EXPECT_EQ(drawn, step.drawn) << step.name;
    EXPECT_TRUE(frame == Render(screen, step.phase)) << step.name << ": not the frame a whole render draws";
  }
  // After something else drew over the frame, all of it is drawn again.
  frame.Set(0, 0, 0x123456);
  painter.Invalidate();
  EXPECT_EQ(painter.Paint(screen, Font(), {false, false}, frame), std::vector<FrameRect>{whole});
  EXPECT_TRUE(frame == Render(screen, {false, false}));
}

}  // namespace
}  // namespace morglub::testing
