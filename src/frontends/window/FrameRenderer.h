// Draws the console's screen model into a Frame the way the PC's colour
// display showed it: text cells in the 8x16 font and the 16 colours, blink
// and the underline cursor in their phase, the picture mode pixel for pixel
// with its text over it, the monochrome graphics mode in white on black.
// Pure, so it is tested without a display.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/Screen.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/Frame.h"

namespace morglub {

// The display hardware's blink: characters toggle every 16 frames and the
// cursor every 8, at 60 frames a second.
inline constexpr double kTextBlinkHalfPeriod = 16.0 / 60.0;
inline constexpr double kCursorBlinkHalfPeriod = 8.0 / 60.0;

struct BlinkPhase {
  bool blinkingTextShown = true;
  bool cursorShown = true;
  friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// What blinks on a screen: a blinking cell, the shown cursor. Whatever does
// not blink is drawn in the shown phase, so that its blink cannot cause a
// redraw.
struct BlinkingParts {
  bool text = false;
  bool cursor = false;
  bool Any() const { return text || cursor; }
};
BlinkingParts BlinkingPartsOf(const Screen& screen);

// The phase at game time `seconds` of the parts that blink.
BlinkPhase BlinkPhaseAt(double seconds, BlinkingParts parts = {true, true});
// The first game time after `seconds` at which the phase of those parts
// changes; forever if none blinks.
double NextBlinkChange(double seconds, BlinkingParts parts = {true, true});

void RenderScreen(const Screen& screen, const Cp437Font& font, BlinkPhase phase, Frame& frame);

// A rectangle of the frame, in its pixels.
struct FrameRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// Keeps one frame up to date with the screen, drawing anew only the text
// cells whose look changed since the last call: a blink redraws the blinking
// cells and the cursor's, a typed letter its own cell. A new mode or width,
// any change of a picture, or Invalidate() draws the whole frame. Paint
// returns what it drew, row by row, neighbouring cells in one rectangle;
// nothing when nothing changed.
class FramePainter {
 public:
  std::vector<FrameRect> Paint(const Screen& screen, const Cp437Font& font, BlinkPhase phase, Frame& frame);
  // Something else drew over the frame: the next Paint draws all of it.
  void Invalidate() { valid_ = false; }

 private:
  // What a text cell shows: its glyph, colours, blink phase and the cursor.
  struct CellLook {
    std::uint8_t code = 0;
    std::uint8_t attribute = 0;
    bool glyphShown = true;
    bool cursor = false;
    friend bool operator==(const CellLook&, const CellLook&) = default;
  };
  static CellLook LookOf(const Screen& screen, int row, int col, BlinkPhase phase);

  bool valid_ = false;
  ScreenMode mode_ = ScreenMode::Text;
  int width_ = 0;
  std::uint64_t version_ = 0;
  std::vector<CellLook> looks_;
};

// Writes `text` (code page 437) over the frame at text row and column (1..),
// in cells of the screen's width, bright white on black: the window's own
// notes, which are not part of the game's screen.
void DrawNote(const Screen& screen, const Cp437Font& font, int row, int col, std::string_view text, Frame& frame);

}  // namespace morglub
