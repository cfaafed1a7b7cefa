// Turns the editable source of one screen-image file into the image itself.
//
// A text page (80 x 25 cells, 4000 bytes of display memory):
//
//   page 80 x 25
//   colour <letter> <foreground 0..15> on <background 0..7> [blink]
//   glyphs
//   |<80 cells of UTF-8 code page 437 glyphs>|      (25 rows)
//   colours
//   |<80 colour letters>|                           (25 rows)
//
// A picture (320 x 200 pixels, four colours, the CGA layout, 16384 bytes):
//
//   picture 320 x 200
//   pixel <letter> <colour 0..3>
//   pixels
//   |<320 pixel letters>|                           (200 rows)
//
// Blank lines and lines starting with '#' are ignored outside the blocks.
#pragma once

#include <string>
#include <string_view>

#include "SourceText.h"
#include "console/ScreenImage.h"

namespace morglub {

inline constexpr int kPageColumns = 80;
inline constexpr int kPageRows = 25;
inline constexpr std::size_t kPageBytes = kPageColumns * kPageRows * 2;
inline constexpr int kPictureWidth = 320;
inline constexpr int kPictureHeight = 200;
inline constexpr std::size_t kPictureBytes = 0x4000;

// Throws SourceError naming the file and line of the first mistake.
ScreenImage CompileScreenSource(const std::string& fileName, std::string_view contents);

// The rest of a source whose first line said which kind it is.
ScreenImage CompileTextPage(SourceText& source);
ScreenImage CompilePicture(SourceText& source);

}  // namespace morglub
