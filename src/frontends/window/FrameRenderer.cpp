/*
 * Renders the console's screen into a 640x400 Frame in one of two ways. RenderScreen draws the
 * whole frame in one pass. FramePainter keeps each text cell's look from its last Paint and
 * redraws only cells whose look differs. Text cells are 8x16 glyphs stretched to the cell's width,
 * with colours from the attribute byte; the picture mode doubles each pixel and lays its non-blank
 * text over it. Blink state arrives as a BlinkPhase from BlinkPhaseAt, and NextBlinkChange says
 * when to paint again.
 */
#include "frontends/window/FrameRenderer.h"

#include <array>
#include <cmath>

#include "console/Platform.h"

#include "frontends/terminal/PictureRaster.h"

namespace morglub {
namespace {

constexpr int kCellHeight = Cp437Font::kHeight;
constexpr int kPictureScale = Frame::kWidth / Screen::kPixelWidth;  // 2
constexpr int kPictureTextColumns = 40;
constexpr int kMonoForeground = 7;
constexpr int kNoteForeground = 15;
// The text cursor is an underline on the cell's last scan lines but one.
constexpr int kCursorFirstLine = 13;
constexpr int kCursorLastLine = 14;

constexpr std::array<std::uint32_t, 16> kPcPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

bool IsBlank(std::uint8_t code) { return code == ' ' || code == 0; }

// A cell `cellWidth` frame pixels wide, each font column stretched to fit.
void DrawGlyph(const Cp437Font& font, std::uint8_t code, int left, int top, int cellWidth, bool showGlyph,
               std::uint32_t foreground, std::uint32_t background, Frame& frame) {
  // An 80-column page gives cells 8 wide and a stretch of 1; a 40-column page gives 16 and a
  // stretch of 2, each font column drawn twice.
  const int stretch = cellWidth / Cp437Font::kWidth;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < cellWidth; ++x) {
      // Every pixel of the cell is set, background included, so drawing a cell again fully covers
      // its old glyph and cursor.
      const bool lit = showGlyph && font.Lit(code, x / stretch, y);
      frame.Set(left + x, top + y, lit ? foreground : background);
    }
  }
}

void DrawCursor(const Screen& screen, int cellWidth, std::uint32_t color, Frame& frame) {
  const int left = (screen.CursorCol() - 1) * cellWidth;
  const int top = (screen.CursorRow() - 1) * kCellHeight;
  for (int y = kCursorFirstLine; y <= kCursorLastLine; ++y) {
    for (int x = 0; x < cellWidth; ++x) frame.Set(left + x, top + y, color);
  }
}

bool CursorOnScreen(const Screen& screen) {
  return screen.CursorVisible() && screen.CursorRow() >= 1 && screen.CursorRow() <= Screen::kRows &&
         screen.CursorCol() >= 1 && screen.CursorCol() <= screen.Width();
}

// Bit 7 of the attribute is the blink bit; monochrome graphics never blinks, matching
// BlinkingPartsOf.
bool Blinks(const Screen& screen, const Cell& cell) {
  return screen.Mode() != ScreenMode::MonoGraphics && (cell.attribute & 0x80) != 0;
}

bool CursorAt(const Screen& screen, int row, int col) {
  return CursorOnScreen(screen) && screen.CursorRow() == row && screen.CursorCol() == col;
}

// One text cell with its glyph in the blink phase and, if it is there and
// shown, the cursor.
void DrawTextCell(const Screen& screen, const Cp437Font& font, int row, int col, BlinkPhase phase, Frame& frame) {
  const bool monochrome = screen.Mode() == ScreenMode::MonoGraphics;
  const int cellWidth = Frame::kWidth / screen.Width();
  const Cell cell = screen.At(row, col);
  // The low four bits are the foreground and bits 4..6 the background: attribute 0x9E blinks
  // yellow (14) on blue (1). Monochrome ignores the attribute and draws grey on black.
  const int foreground = monochrome ? kMonoForeground : cell.attribute & 15;
  const int background = monochrome ? 0 : (cell.attribute >> 4) & 7;
  DrawGlyph(font, cell.code, (col - 1) * cellWidth, (row - 1) * kCellHeight, cellWidth,
            !Blinks(screen, cell) || phase.blinkingTextShown, kPcPalette[static_cast<std::size_t>(foreground)],
            kPcPalette[static_cast<std::size_t>(background)], frame);
  if (phase.cursorShown && CursorAt(screen, row, col)) {
    DrawCursor(screen, cellWidth, kPcPalette[static_cast<std::size_t>(foreground)], frame);
  }
}

void RenderText(const Screen& screen, const Cp437Font& font, BlinkPhase phase, Frame& frame) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= screen.Width(); ++col) DrawTextCell(screen, font, row, col, phase, frame);
  }
}

void RenderPicture(const Screen& screen, const Cp437Font& font, Frame& frame) {
  const int background = screen.PictureBackground();
  const int palette = screen.PicturePalette();
  std::array<std::uint32_t, 4> colors{};
  for (int index = 0; index < 4; ++index) {
    // Picture pixels are indices 0..3 into these four colours, chosen from the screen's background
    // colour and palette.
    colors[static_cast<std::size_t>(index)] = PcColorRgb(PictureColor(index, background, palette));
  }
  for (int y = 0; y < Screen::kPixelHeight; ++y) {
    for (int x = 0; x < Screen::kPixelWidth; ++x) {
      const std::uint32_t rgb = colors[static_cast<std::size_t>(screen.PixelColor(x, y))];
      for (int dy = 0; dy < kPictureScale; ++dy) {
        for (int dx = 0; dx < kPictureScale; ++dx) frame.Set(x * kPictureScale + dx, y * kPictureScale + dy, rgb);
      }
    }
  }
  // Text written in the picture mode covers its cell of 8x8 picture pixels
  // (16x16 here) in the background colour, the glyph in its colour 1..3.
  const int cellWidth = Frame::kWidth / kPictureTextColumns;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= kPictureTextColumns; ++col) {
      const Cell cell = screen.At(row, col);
      // Blank cells are skipped so the picture shows through; only a written glyph covers its
      // cell, with colour 0 behind it.
      if (IsBlank(cell.code)) continue;
      DrawGlyph(font, cell.code, (col - 1) * cellWidth, (row - 1) * kCellHeight, cellWidth, true,
                colors[static_cast<std::size_t>(cell.attribute & 3)], colors[0], frame);
    }
  }
}

// For example, 0.3 s over the text's 16/60 s gives index 1, odd, so blinking text is hidden; over
// the cursor's 8/60 s it gives 2, even, so the cursor shows.
int PhaseIndex(double seconds, double halfPeriod) { return static_cast<int>(std::floor(seconds / halfPeriod)); }

}  // namespace

std::uint32_t PcColorRgb(int pcColor) { return kPcPalette[static_cast<std::size_t>(pcColor & 15)]; }

BlinkPhase BlinkPhaseAt(double seconds, BlinkingParts parts) {
  return {!parts.text || PhaseIndex(seconds, kTextBlinkHalfPeriod) % 2 == 0,
          !parts.cursor || PhaseIndex(seconds, kCursorBlinkHalfPeriod) % 2 == 0};
}

double NextBlinkChange(double seconds, BlinkingParts parts) {
  if (!parts.Any()) return kForever;
  // The text's half period is a whole number of the cursor's, so with the
  // cursor blinking its next toggle is the next change of either.
  const double halfPeriod = parts.cursor ? kCursorBlinkHalfPeriod : kTextBlinkHalfPeriod;
  // The result is strictly after `seconds`: at 0.3 s with the cursor blinking it is (2 + 1) * 8/60
  // = 0.4 s; with only text, (1 + 1) * 16/60 ≈ 0.533 s.
  return (PhaseIndex(seconds, halfPeriod) + 1) * halfPeriod;
}

BlinkingParts BlinkingPartsOf(const Screen& screen) {
  BlinkingParts parts;
  if (screen.Mode() == ScreenMode::Picture) return parts;
  parts.cursor = CursorOnScreen(screen);
  // Monochrome graphics keeps the cursor's blink but has no text blink, as Blinks also says.
  if (screen.Mode() == ScreenMode::MonoGraphics) return parts;
  for (int row = 1; row <= Screen::kRows && !parts.text; ++row) {
    for (int col = 1; col <= screen.Width() && !parts.text; ++col) {
      parts.text = (screen.At(row, col).attribute & 0x80) != 0;
    }
  }
  return parts;
}

void RenderScreen(const Screen& screen, const Cp437Font& font, BlinkPhase phase, Frame& frame) {
  if (screen.Mode() == ScreenMode::Picture) {
    RenderPicture(screen, font, frame);
  } else {
    RenderText(screen, font, phase, frame);
  }
}

FramePainter::CellLook FramePainter::LookOf(const Screen& screen, int row, int col, BlinkPhase phase) {
  const Cell cell = screen.At(row, col);
  // The blink phase is folded into glyphShown, so a cell without the blink bit has the same look
  // in every phase and a phase change never redraws it.
  return {cell.code, cell.attribute, !Blinks(screen, cell) || phase.blinkingTextShown,
          phase.cursorShown && CursorAt(screen, row, col)};
}

std::vector<FrameRect> FramePainter::Paint(const Screen& screen, const Cp437Font& font, BlinkPhase phase,
                                           Frame& frame) {
  const bool sameLayout = valid_ && screen.Mode() == mode_ && screen.Width() == width_;
  const bool picture = screen.Mode() == ScreenMode::Picture;
  // A picture is drawn only whole, and only when the layout or the screen's version changed since
  // the last Paint.
  if (sameLayout && picture && screen.Version() == version_) return {};
  valid_ = true;
  mode_ = screen.Mode();
  width_ = screen.Width();
  version_ = screen.Version();
  if (picture) {
    // Dropping the text looks means the next text Paint finds their count wrong and draws the
    // whole frame.
    looks_.clear();
    RenderPicture(screen, font, frame);
    return {FrameRect{0, 0, Frame::kWidth, Frame::kHeight}};
  }
  const std::size_t cells = static_cast<std::size_t>(Screen::kRows * width_);
  // A first Paint, a new mode or width, or Invalidate() sets whole, so every cell is drawn
  // whatever its stored look.
  const bool whole = !sameLayout || looks_.size() != cells;
  looks_.resize(cells);
  const int cellWidth = Frame::kWidth / width_;
  std::vector<FrameRect> drawn;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= width_; ++col) {
      CellLook& was = looks_[static_cast<std::size_t>((row - 1) * width_ + col - 1)];
      const CellLook look = LookOf(screen, row, col, phase);
      if (!whole && look == was) continue;
      was = look;
      DrawTextCell(screen, font, row, col, phase, frame);
      const FrameRect cell{(col - 1) * cellWidth, (row - 1) * kCellHeight, cellWidth, kCellHeight};
      // The cell left of this one was drawn just now: one rectangle for both.
      if (!drawn.empty() && drawn.back().y == cell.y && drawn.back().x + drawn.back().width == cell.x) {
        drawn.back().width += cellWidth;
      } else {
        drawn.push_back(cell);
      }
    }
  }
  if (whole) return {FrameRect{0, 0, Frame::kWidth, Frame::kHeight}};
  return drawn;
}

void DrawNote(const Screen& screen, const Cp437Font& font, int row, int col, std::string_view text, Frame& frame) {
  // Notes use the picture mode's 40 columns there and the screen's own width otherwise, and stop
  // at the right edge instead of wrapping.
  const int columns = screen.Mode() == ScreenMode::Picture ? kPictureTextColumns : screen.Width();
  const int cellWidth = Frame::kWidth / columns;
  for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) <= columns; ++i) {
    DrawGlyph(font, static_cast<std::uint8_t>(text[i]), (col - 1 + static_cast<int>(i)) * cellWidth,
              (row - 1) * kCellHeight, cellWidth, true, kPcPalette[kNoteForeground], kPcPalette[0], frame);
  }
}

}  // namespace morglub
