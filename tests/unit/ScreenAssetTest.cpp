// The screen-image files made at build time: read back through the game's own
// parser, and the generator that makes them, run on sources written here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/ScreenImage.h"

namespace morglub {
namespace {

namespace fs = std::filesystem;

// Two bytes per text cell, the character code then its attribute: 80 * 25 * 2 = 4000.
constexpr std::size_t kPageBytes = 80 * 25 * 2;
constexpr std::size_t kPictureBytes = 0x4000;
// Even pixel rows fill the first 0x2000 bytes and odd rows start here; each half shows 100 rows of
// 80 bytes (8000), leaving 192 bytes unused at its end.
constexpr std::size_t kOddRows = 0x2000;
constexpr std::size_t kShownBytesPerHalf = 100 * 80;  // 100 pixel rows of 80 bytes

// An unreadable or missing file gives an empty vector, which LoadMade and RunMaker rely on to mean
// "no file".
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a file from the folder named by MORGLUB_SCREEN_IMAGE_DIR and throws when it is missing or
// empty, so the test names the file rather than failing inside the parser.
ScreenImage LoadMade(const std::string& name) {
  const fs::path path = fs::path(MORGLUB_SCREEN_IMAGE_DIR) / name;
  const auto bytes = ReadBytes(path);
  if (bytes.empty()) throw std::runtime_error("no made file " + path.string());
  return ParseScreenImage(bytes, name);
}

// Colour 0..3 of pixel (x, y) of a picture in the CGA layout.
int PixelAt(const ScreenImage& image, int x, int y) {
  // Four pixels per byte, with the leftmost in the top two bits. For pixel (5,3): y is odd, so
  // 0x2000 + 1 * 80 + 5 / 4 = 8273, and the shift is 6 - 2 * 1 = 4.
  const std::size_t at =
      (y % 2 ? kOddRows : 0) + static_cast<std::size_t>(y / 2) * 80 + static_cast<std::size_t>(x / 4);
  return (image.data[at] >> (6 - 2 * (x % 4))) & 3;
}

struct Cell {
  std::uint8_t code;
  std::uint8_t attribute;
};

Cell CellAt(const ScreenImage& page, int row, int col) {
  // Row and column count from 1. For row 3, column 58: (2 * 80 + 57) * 2 = 434 is the code byte
  // and 435 the attribute.
  const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + (col - 1)) * 2;
  return {page.data[at], page.data[at + 1]};
}

class TextPageFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TextPageFile, IsAWholeColourTextPage) {
  const ScreenImage page = LoadMade(GetParam());
  EXPECT_EQ(page.segment, kColorDisplaySegment);
  EXPECT_EQ(page.offset, 0);
  ASSERT_EQ(page.data.size(), kPageBytes);
  // A page counts as written if any cell's code is not a space.
  bool written = false;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) written = written || CellAt(page, row, col).code != ' ';
  }
  EXPECT_TRUE(written) << GetParam() << " shows nothing";
}

INSTANTIATE_TEST_SUITE_P(GamePages, TextPageFile,
                         ::testing::Values("WN.SCR", "h1.scr", "KY.SCR", "h2.scr", "h3.scr", "nam.scr", "OP.SCR",
                                           "NP.SCR", "in.scr", "in1.scr", "in2.scr", "in3.scr", "hh.scr", "hf.scr",
                                           "HA.SCR"));

class PictureFile : public ::testing::TestWithParam<const char*> {};

TEST_P(PictureFile, FillsThePictureMemoryInTheCgaLayout) {
  const ScreenImage picture = LoadMade(GetParam());
  EXPECT_EQ(picture.segment, kColorDisplaySegment);
  EXPECT_EQ(picture.offset, 0);
  ASSERT_EQ(picture.data.size(), kPictureBytes);
  // The 192 bytes after each half's 100 rows are not shown and stay empty.
  for (std::size_t at = kShownBytesPerHalf; at < kOddRows; ++at) {
    ASSERT_EQ(picture.data[at], 0) << "even-row gap at " << at;
    ASSERT_EQ(picture.data[kOddRows + at], 0) << "odd-row gap at " << kOddRows + at;
  }
  // Every colour of the palette shows, on the even rows and on the odd rows.
  for (int parity = 0; parity < 2; ++parity) {
    // Indexed by colour 0..3; the rows of each parity are scanned separately so neither half can
    // be empty of a colour.
    std::vector<bool> seen(4);
    for (int y = parity; y < 200; y += 2) {
      for (int x = 0; x < 320; ++x) seen[PixelAt(picture, x, y)] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true)) << GetParam() << " rows of parity " << parity;
  }
}

INSTANTIATE_TEST_SUITE_P(GamePictures, PictureFile, ::testing::Values("Morglub.pic", "end.pic"));

TEST(NamePage, LeavesTheNamePlaceBlankInYellowOnBlue) {
  // The game types the first name at row 3 from column 58 in colour (14, 1)
  // and blanks the rest of the row in that colour as the name is edited.
  const ScreenImage page = LoadMade("nam.scr");
  // 0x1E packs background 1 into the high nibble and foreground 14 into the low nibble.
  for (int col = 58; col <= 80; ++col) {
    const Cell cell = CellAt(page, 3, col);
    EXPECT_EQ(cell.code, ' ') << "column " << col;
    EXPECT_EQ(cell.attribute, 0x1E) << "column " << col;
  }
}

TEST(VictoryPicture, KeepsTheScoreLineBlack) {
  // The score is printed at text row 13, columns 5..34 of the 40-column
  // picture mode: pixels 32..279 across, 96..103 down.
  const ScreenImage picture = LoadMade("end.pic");
  // Text row 13 of 8-pixel rows covers y from 96 to 103.
  for (int y = 96; y <= 103; ++y) {
    for (int x = 32; x <= 279; ++x) ASSERT_EQ(PixelAt(picture, x, y), 0) << "pixel " << x << "," << y;
  }
}

// Runs the generator on `source` written into a fresh folder.
struct MakerRun {
  int status = 0;
  std::vector<std::uint8_t> output;
  std::string errors;
  std::string sourcePath;
};

MakerRun RunMaker(const std::string& source) {
  // The process id separates test processes run at once, and the counter separates calls within
  // one process, so each run writes into its own folder.
  static int runNumber = 0;
  const fs::path folder = fs::temp_directory_path() /
                          ("screen-asset-test-" + std::to_string(::getpid()) + "-" + std::to_string(++runNumber));
  fs::create_directories(folder);
  MakerRun run;
  run.sourcePath = (folder / "page.txt").string();
  std::ofstream(run.sourcePath, std::ios::binary) << source;
  const fs::path output = folder / "PAGE.SCR";
  const fs::path errors = folder / "errors.txt";
  // Each path is wrapped in single quotes so spaces survive the shell; stderr goes to a file that
  // is read back as the error text.
  const std::string command = "'" + std::string(MORGLUB_SCREEN_IMAGE_MAKER) + "' '" + run.sourcePath + "' '" +
                              output.string() + "' 2>'" + errors.string() + "'";
  run.status = std::system(command.c_str());
  // Both files are read before the folder is removed. A maker that writes nothing leaves output
  // empty, and sourcePath stays only as the text that error messages begin with.
  run.output = ReadBytes(output);
  run.errors = ReadText(errors);
  fs::remove_all(folder);
  return run;
}

// One grid row: its cells between '|' marks, then a newline.
std::string Framed(const std::string& cells) { return "|" + cells + "|\n"; }

std::string BlankRows(int count, char fill) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += Framed(std::string(80, fill));
  return rows;
}

// A page whose rows are all blank in colour '.', except the given first
// glyph row and first colour row. Line 1 is the header, the legend is lines
// 2..4, "glyphs" is line 5, its rows 6..30, "colours" line 31, rows 32..56.
std::string PageSource(const std::string& firstGlyphRow, const std::string& firstColourRow) {
  return "page 80 x 25\n"
         "colour . 7 on 0\n"
         "colour Y 14 on 1 blink  # yellow on blue, blinking\n"
         "colour # 15 on 4\n"
         "glyphs\n" +
         firstGlyphRow + BlankRows(24, ' ') + "colours\n" + firstColourRow + BlankRows(24, '.');
}

TEST(ScreenImageMaker, WritesGlyphsAndColoursOfATextPage) {
  // The glyph row is written in UTF-8; the maker turns each character into its code page 437 code,
  // so three characters fill three cells.
  const MakerRun run = RunMaker(PageSource(Framed("A█☺" + std::string(77, ' ')), Framed("Y#." + std::string(77, '.'))));
  ASSERT_EQ(run.status, 0) << run.errors;
  const ScreenImage page = ParseScreenImage(run.output, "PAGE.SCR");
  // The file's first byte is the marker; ParseScreenImage gives the segment, offset and data that
  // follow.
  EXPECT_EQ(run.output[0], kScreenImageMarker);
  EXPECT_EQ(page.segment, kColorDisplaySegment);
  EXPECT_EQ(page.offset, 0);
  ASSERT_EQ(page.data.size(), kPageBytes);
  EXPECT_EQ(page.data[0], 'A');
  EXPECT_EQ(page.data[1], 0x9E);  // blink, blue background, yellow
  EXPECT_EQ(page.data[2], 0xDB);  // the full block
  // '#' is 15 on 4: 4 << 4 | 15 = 0x4F. The same packing gives 'Y' 0x80 for blink | 1 << 4 | 14 =
  // 0x9E.
  EXPECT_EQ(page.data[3], 0x4F);
  EXPECT_EQ(page.data[4], 1);  // the smiling face is code 1
  EXPECT_EQ(page.data[5], 0x07);
  // The last cell comes from the blank rows: a space in colour '.', which is 7 on 0.
  EXPECT_EQ(page.data[kPageBytes - 2], ' ');
  EXPECT_EQ(page.data[kPageBytes - 1], 0x07);
}

// A legend naming all four pixel colours 0..3.
const std::string kFourPixelColours = "pixel . 0\npixel c 1\npixel m 2\npixel w 3\n";

std::string PictureSource(const std::string& legend, const std::string& firstRow, const std::string& secondRow,
                          const std::string& lastRow) {
  std::string source = "picture 320 x 200\n" + legend + "pixels\n";
  source += Framed(firstRow) + Framed(secondRow);
  for (int y = 2; y < 199; ++y) source += Framed(std::string(320, '.'));
  return source + Framed(lastRow);
}

TEST(ScreenImageMaker, PacksPicturePixelsIntoTheInterleavedRows) {
  const std::string blank(320, '.');
  const MakerRun run = RunMaker(
      PictureSource(kFourPixelColours, "wcm" + blank.substr(3), "...c" + blank.substr(4), blank.substr(1) + "m"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const ScreenImage picture = ParseScreenImage(run.output, "PAGE.PIC");
  ASSERT_EQ(picture.data.size(), kPictureBytes);
  EXPECT_EQ(picture.data[0], 0b11'01'10'00);                        // row 0: white, cyan, magenta, black
  EXPECT_EQ(picture.data[kOddRows], 0b00'00'00'01);                 // row 1: the fourth pixel cyan
  // Row 199 is odd, so it is row 99 of the odd half, 99 * 80 bytes in; pixel 319 is the low two
  // bits of byte 79.
  EXPECT_EQ(picture.data[kOddRows + 99 * 80 + 79], 0b00'00'00'10);  // row 199, last pixel
  // Only the first three pixels of row 0 are coloured, so its second byte stays all black.
  EXPECT_EQ(picture.data[1], 0);
}

// what names the test instance through the lambda at the end of the instantiation.
struct BadSource {
  const char* what;
  std::string source;
  std::string expected;  // after "<source path>:"
};

class ScreenImageMakerRefuses : public ::testing::TestWithParam<BadSource> {};

TEST_P(ScreenImageMakerRefuses, NamingTheFileAndLine) {
  const BadSource& bad = GetParam();
  const MakerRun run = RunMaker(bad.source);
  // A refused source must exit nonzero and write no image, and its error must start with the
  // source path, a colon and the line number.
  EXPECT_NE(run.status, 0);
  EXPECT_TRUE(run.output.empty()) << "an image was written from a bad source";
  EXPECT_NE(run.errors.find(run.sourcePath + ":" + bad.expected), std::string::npos) << run.errors;
}

const std::string kBlankGlyphRow = Framed(std::string(80, ' '));
const std::string kBlankColourRow = Framed(std::string(80, '.'));

INSTANTIATE_TEST_SUITE_P(
    Mistakes, ScreenImageMakerRefuses,
    ::testing::Values(
        BadSource{"ShortRow", PageSource(Framed(std::string(79, ' ')), kBlankColourRow),
                  "6: glyph row 1 has 79 cells between its '|' marks, not 80"},
        BadSource{"LongColourRow", PageSource(kBlankGlyphRow, Framed(std::string(81, '.'))),
                  "32: colour row 1 has 81 cells"},
        BadSource{"UnframedRow", PageSource(std::string(80, ' ') + "\n", kBlankColourRow),
                  "6: glyph row 1 must start and end with '|'"},
        BadSource{"UnknownColour", PageSource(kBlankGlyphRow, Framed("..q" + std::string(77, '.'))),
                  "32: column 3: colour 'q' (U+0071) is not in the legend"},
        BadSource{"GlyphWithoutCode", PageSource(Framed("€" + std::string(79, ' ')), kBlankColourRow),
                  "6: column 1: '€' (U+20AC) has no code page 437 code"},
        BadSource{"ColourOutOfRange", "page 80 x 25\ncolour x 7 on 8\n", "2: background \"8\" is not a colour 0..7"},
        BadSource{"ColourGivenTwice", "page 80 x 25\ncolour x 7 on 0\ncolour x 1 on 0\n",
                  "3: colour 'x' (U+0078) was already given on line 2"},
        BadSource{"TooFewRows", "page 80 x 25\ncolour . 7 on 0\nglyphs\n" + BlankRows(20, ' '),
                  "24: the file ends where row 21 should follow"},
        BadSource{"NoColours", "page 80 x 25\ncolour . 7 on 0\nglyphs\n" + BlankRows(25, ' '),
                  "29: the page has no \"colours\" block"},
        BadSource{"WrongSize", "page 40 x 25\n", "1: the first line must be \"page 80 x 25\" or \"picture 320 x 200\""},
        BadSource{"UnknownStatement", "page 80 x 25\ncolor . 7 on 0\n", "2: expected \"colour ...\""},
        BadSource{"PixelColourOutOfRange", "picture 320 x 200\npixel . 4\n", "2: pixel colour \"4\" is not 0..3"},
        BadSource{
            "UnknownPixel",
            PictureSource("pixel . 0\n", std::string(320, '.'), std::string(319, '.') + "w", std::string(320, '.')),
            "5: column 320: pixel 'w' (U+0077) is not in the legend"},
        BadSource{"ShortPixelRow",
                  PictureSource(kFourPixelColours, std::string(320, '.'), std::string(320, '.'), std::string(318, '.')),
                  "206: pixel row 200 has 318 cells between its '|' marks, not 320"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace morglub
