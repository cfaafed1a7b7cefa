/*
 * Drives the console through a fixture of test devices and checks the screen cells it leaves. The
 * areas covered are text and colours, wrapping, screen modes, the function-key line, key reading
 * with function-key expansion and caps lock, the BIOS bytes for each display kind, and loading
 * screen images. Input goes through the fixture's queue keyboard and output is read back row by
 * row. Image tests write encoded files into the fixture's temporary folder, the only folder the
 * console is given to search.
 */
#include "console/Console.h"

#include <gtest/gtest.h>

#include "console/RunTimeFailure.h"
#include "console/ScreenImage.h"
#include "frontends/headless/ScreenDump.h"
#include "unit/ConsoleFixture.h"

namespace morglub {
namespace {

using testing::ConsoleFixture;

class ConsoleText : public ConsoleFixture {};

// Without a newline the cursor stays after the text, so the next print continues there. Its
// newline then moves the cursor to column 1 of the next row. Column 3 leaves two blanks at the
// row's start.
TEST_F(ConsoleText, PrintWithoutNewlineContinuesOnTheSameRow) {
  console.Locate(21, 3);
  console.PrintText("YOU SEE THE ", false);
  console.PrintText("KNIFE");
  EXPECT_EQ(RowText(21).substr(0, 20), "  YOU SEE THE KNIFE ");
  EXPECT_EQ(console.CursorRow(), 22);
  EXPECT_EQ(console.CursorCol(), 1);
}

// The background goes in the high nibble and the foreground in the low one, so 14 on 1 gives 0x1E.
// A foreground of 23 is 7 plus 16: it is stored as 7 with the blink bit 0x80, giving 0x87.
TEST_F(ConsoleText, WritesInTheColoursSetBeforeAndBlinksAboveFifteen) {
  console.SetColor(14, 1);
  console.PrintText("A", false);
  console.SetColor(23, 0);
  console.PrintText("B", false);
  EXPECT_EQ(screen().At(1, 1).attribute, 0x1E);
  EXPECT_EQ(screen().At(1, 2).attribute, 0x87);  // white, blinking
}

// From column 38 of 40, three letters fit in columns 38 to 40 and the rest wrap to the start of
// row 4.
TEST_F(ConsoleText, TextPastTheLastColumnGoesOnAtTheNextRow) {
  console.SetWidth(40);
  console.Locate(3, 38);
  console.PrintText("ABCDE");
  EXPECT_EQ(RowText(3).substr(37), "ABC");
  EXPECT_EQ(RowText(4).substr(0, 2), "DE");
}

// Setting the width already in force keeps the text. A new width clears the screen and homes the
// cursor.
TEST_F(ConsoleText, SameWidthKeepsTheScreenAndAnotherWidthClearsIt) {
  console.SetWidth(40);
  console.Locate(5, 5);
  console.PrintText("KEEP");
  console.SetWidth(40);
  EXPECT_EQ(RowText(5).substr(4, 4), "KEEP");
  console.SetWidth(80);
  EXPECT_EQ(screen().Width(), 80);
  EXPECT_EQ(RowText(5), std::string(80, ' '));
  EXPECT_EQ(console.CursorRow(), 1);
}

// ClearScreen fills with the current colours, 7 on 1 giving 0x17, but the shown key line on row 25
// survives. Hiding the keys blanks that row.
TEST_F(ConsoleText, ClearScreenUsesTheCurrentColoursAndKeepsTheKeyLine) {
  console.SetFunctionKey(1, "HELP\r");
  console.ShowFunctionKeys(true);
  console.SetColor(7, 1);
  console.ClearScreen();
  EXPECT_EQ(screen().At(10, 10).attribute, 0x17);
  EXPECT_EQ(RowText(25).substr(0, 6), "1HELP\x1B");  // Enter shows as an arrow
  console.ShowFunctionKeys(false);
  EXPECT_EQ(RowText(25), std::string(80, ' '));
}

// Each key takes eight cells: its number, the start of its text, a blank.
// All but the last cell of the text are in reverse video.
TEST_F(ConsoleText, KeyLineGivesEachKeyEightCellsWithItsTextInReverseVideo) {
  const char* texts[] = {"HELP\r",  "INVENTORY\r", "GET ",     "DROP ", "LOOK ",
                         "WALLS\r", "RESERVED ",   "RESERVED", "SAVE ", "QUIT"};
  for (int key = 1; key <= 10; ++key) console.SetFunctionKey(key, texts[key - 1]);
  console.ShowFunctionKeys(true);
  // Blocks are eight cells. 2INVENT shows the text cut to six letters, and 10QUIT shows the
  // two-digit number taking a cell from the text.
  EXPECT_EQ(RowText(25),
            "1HELP\x1B  2INVENT 3GET    4DROP   5LOOK   6WALLS\x1B 7RESERV 8RESERV 9SAVE   10QUIT  ");
  std::string reverse;  // 'r' for each cell in reverse video, '.' for plain
  // Any attribute other than 0x70 or 0x07 shows as '?', so a stray colour fails the match.
  for (int col = 1; col <= 80; ++col) {
    const std::uint8_t attribute = screen().At(25, col).attribute;
    reverse += attribute == 0x70 ? 'r' : attribute == 0x07 ? '.' : '?';
  }
  // The reversed run always ends at a block's sixth cell. It covers five cells after a one-digit
  // number and four after 10.
  EXPECT_EQ(reverse,
            ".rrrrr.." ".rrrrr.." ".rrrrr.." ".rrrrr.." ".rrrrr.."
            ".rrrrr.." ".rrrrr.." ".rrrrr.." ".rrrrr.." "..rrrr..");
}

// Low codes are stored as glyphs rather than acted on as control characters, and the dump shows
// them as symbols.
TEST_F(ConsoleText, PictureGlyphsAreDrawnNotObeyed) {
  console.Locate(1, 1);
  console.PrintText(std::string{1, 2, 3, 4, 5, 6, 15, 17, 21, 23, 24}, false);
  const std::string dump = DumpScreen(screen());
  EXPECT_NE(dump.find("☺☻♥♦♣♠☼◄§↨↑"), std::string::npos) << dump.substr(0, 200);
}

// Mode 1 is the picture mode at 40 columns and clears the screen. Mode 0 after it stays 40 wide,
// and mode 10 gives 80.
TEST_F(ConsoleText, ModeChangeClearsAndPicksTheWidth) {
  console.Locate(4, 4);
  console.PrintText("X");
  console.SetScreenMode(1);
  EXPECT_EQ(screen().Mode(), ScreenMode::Picture);
  EXPECT_EQ(screen().Width(), 40);
  EXPECT_EQ(RowText(4), std::string(40, ' '));
  console.SetScreenMode(0);
  EXPECT_EQ(screen().Width(), 40);  // the text mode after a picture is 40 wide
  console.SetScreenMode(10);
  EXPECT_EQ(screen().Width(), 80);
}

class ConsoleKeys : public ConsoleFixture {};

// A function key with text arrives as that text, one plain character per poll. The loop ends when
// the expansion runs out and the queue is empty.
TEST_F(ConsoleKeys, FunctionKeyTypesItsText) {
  console.SetFunctionKey(2, "INVENTORY\r");
  keyboard.keys.push_back(KeyPress::Extended(scan::FunctionKey(2)));
  std::string typed;
  while (const auto key = console.PollKey()) {
    EXPECT_FALSE(key->extended);
    typed += static_cast<char>(key->code);
  }
  EXPECT_EQ(typed, "INVENTORY\r");
}

// F7 has no text set, so it comes through as its own extended key, which compares equal to scan
// code 0x41.
TEST_F(ConsoleKeys, ExtendedKeysArriveAsTheirScanCodes) {
  keyboard.keys.push_back(KeyPress::Extended(scan::kPgDn));
  keyboard.keys.push_back(KeyPress::Extended(scan::FunctionKey(7)));  // no text set: the key itself
  EXPECT_EQ(console.PollKey(), KeyPress::Extended(scan::kPgDn));
  EXPECT_EQ(console.PollKey(), KeyPress::Extended(0x41));
  EXPECT_EQ(console.PollKey(), std::nullopt);
}

// The caps lock bit is read from the BIOS keyboard flags at each poll. Setting it between polls
// turns the next letter into a capital and leaves the digit as it is.
TEST_F(ConsoleKeys, CapsLockTurnsLettersToCapitals) {
  keyboard.Type("ab1");
  EXPECT_EQ(console.PollKey(), KeyPress::Char('a'));
  console.WriteBiosByte(bios::kKeyboardFlags, console.ReadBiosByte(bios::kKeyboardFlags) | bios::kCapsLock);
  EXPECT_EQ(console.PollKey(), KeyPress::Char('B'));
  EXPECT_EQ(console.PollKey(), KeyPress::Char('1'));
}

// WaitKey returns extended keys and plain characters alike, in queue order.
TEST_F(ConsoleKeys, WaitKeyWaitsForTheNextKeyOfEitherKind) {
  keyboard.keys.push_back(KeyPress::Extended(scan::kUp));
  keyboard.Type("Y");
  EXPECT_EQ(console.WaitKey(), KeyPress::Extended(scan::kUp));
  EXPECT_EQ(console.WaitKey(), KeyPress::Char('Y'));
}

// The prompt is printed at the cursor, Backspace edits only the typed text, and the left arrow is
// dropped. Leading and trailing blanks are trimmed from the result, and after Enter the cursor
// goes to the start of the next row.
TEST_F(ConsoleKeys, InputLineEchoesEditsAndTrims) {
  console.Locate(10, 40);
  console.PrintText("|");  // a frame drawn beyond the typing stays
  console.Locate(10, 5);
  keyboard.Type("  BOBX");
  keyboard.keys.push_back(KeyPress::Char(8));  // Backspace
  keyboard.keys.push_back(KeyPress::Extended(scan::kLeft));  // ignored
  keyboard.Type("  \r");
  EXPECT_EQ(console.InputLine("NAME "), "BOB");
  EXPECT_EQ(RowText(10).substr(4, 14), "NAME   BOB    ");
  EXPECT_EQ(RowText(10)[39], '|');
  EXPECT_EQ(console.CursorRow(), 11);
  EXPECT_EQ(console.CursorCol(), 1);
  EXPECT_FALSE(screen().CursorVisible());  // shown only while the line is typed
}

// Discarding is passed on to the keyboard and also drops the rest of an expansion already begun,
// so after G the remaining letters never arrive.
TEST_F(ConsoleKeys, DiscardingDropsWhatWasTyped) {
  console.SetFunctionKey(3, "GET ");
  keyboard.keys.push_back(KeyPress::Extended(scan::FunctionKey(3)));
  EXPECT_EQ(console.PollKey(), KeyPress::Char('G'));
  console.DiscardTypedKeys();
  EXPECT_EQ(keyboard.discards, 1);
  EXPECT_EQ(console.PollKey(), std::nullopt);
}

// The expected answers for one display: the equipment byte's bits under mask 0x30, and the EGA
// information byte.
struct BiosCase {
  DisplayKind display;
  std::uint8_t equipmentBits;
  std::uint8_t ega;
};

class ConsoleBios : public ::testing::TestWithParam<BiosCase> {};

// Builds its own console with an empty asset folder, since only the BIOS bytes are read.
TEST_P(ConsoleBios, AnswersForTheDisplayKind) {
  testing::QueueKeyboard keyboard;
  VirtualClock clock;
  SilentSound sound;
  AssetFolder images({});
  Console console({keyboard, clock, sound, images}, GetParam().display);
  EXPECT_EQ(console.ReadBiosByte(bios::kEquipment) & 0x30, GetParam().equipmentBits);
  EXPECT_EQ(console.ReadBiosByte(bios::kEgaInformation), GetParam().ega);
}

INSTANTIATE_TEST_SUITE_P(Displays, ConsoleBios,
                         ::testing::Values(BiosCase{DisplayKind::Color, 0x20, 0}, BiosCase{DisplayKind::Mono, 0x30, 0},
                                           BiosCase{DisplayKind::Ega, 0x30, 2}, BiosCase{DisplayKind::None, 0, 0}));

class ConsoleImages : public ConsoleFixture {};

// A text page is 80 x 25 cells of two bytes each, character then attribute, 4000 bytes in all. Row
// r, column c starts at ((r-1)*80 + (c-1))*2, so row 3, column 58 is byte (2*80+57)*2 = 434.
TEST_F(ConsoleImages, TextPageFillsCellsAndAttributes) {
  std::vector<std::uint8_t> page(4000, 0);
  for (std::size_t i = 0; i < page.size(); i += 2) {
    page[i] = '.';
    page[i + 1] = 0x1F;
  }
  page[(2 * 80 + 57) * 2] = 'N';  // row 3, column 58
  page[(2 * 80 + 57) * 2 + 1] = 0x8E;
  // The page is wrapped by EncodeScreenImage with the colour display segment. The file is written
  // upper-case, while the load asks for lower-case.
  folder.Write("NAM.SCR", EncodeScreenImage({kColorDisplaySegment, 0, page}));
  console.Locate(7, 9);
  console.LoadScreenImage("nam.scr");  // found whatever the letter case
  EXPECT_EQ(screen().At(3, 58), (Cell{'N', 0x8E}));
  EXPECT_EQ(screen().At(25, 80), (Cell{'.', 0x1F}));
  // Loading an image changes only the cells, not the cursor.
  EXPECT_EQ(console.CursorRow(), 7);  // the cursor does not move
  EXPECT_EQ(console.CursorCol(), 9);
}

// Even pixel rows start at offset 0 and odd rows at 0x2000, 80 bytes per row. Each byte holds four
// two-bit pixels, the leftmost in the top bits. So 0x2000 + 80 is the second odd row, row 3, and
// PixelColor takes the column first.
TEST_F(ConsoleImages, PictureUsesTheInterleavedLayout) {
  console.SetScreenMode(1);
  std::vector<std::uint8_t> memory(0x4000, 0);
  memory[0] = 0b11'00'00'01;           // row 0: pixel 0 colour 3, pixel 3 colour 1
  memory[0x2000 + 80] = 0b00'10'00'00;  // row 3: pixel 1 colour 2
  folder.Write("pic.pic", EncodeScreenImage({kColorDisplaySegment, 0, memory}));
  console.LoadScreenImage("pic.pic");
  EXPECT_EQ(screen().PixelColor(0, 0), 3);
  EXPECT_EQ(screen().PixelColor(3, 0), 1);
  EXPECT_EQ(screen().PixelColor(1, 3), 2);
  // Row 2 is the even row in the same position as the written odd row, and it must stay untouched.
  EXPECT_EQ(screen().PixelColor(1, 2), 0);
}

// The case's label, the file bytes, and a phrase the failure message must contain.
struct DamagedImage {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* saying;
};

class ConsoleDamagedImages : public ConsoleFixture, public ::testing::WithParamInterface<DamagedImage> {};

TEST_P(ConsoleDamagedImages, FailNamingTheFile) {
  folder.Write("BAD.SCR", GetParam().bytes);
  try {
    console.LoadScreenImage("BAD.SCR");
    FAIL() << "loaded a damaged picture";
  } catch (const RunTimeFailure& failure) {
    // The message names the file where it was found.
    EXPECT_NE(std::string(failure.what()).find((folder.Path() / "BAD.SCR").string()), std::string::npos)
        << failure.what();
    EXPECT_NE(std::string(failure.what()).find(GetParam().saying), std::string::npos) << failure.what();
  }
}

// The last argument names each instantiated case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Damage, ConsoleDamagedImages,
    ::testing::Values(DamagedImage{"empty", {}, "too short"}, DamagedImage{"half_header", {0xFD, 0x00, 0xB8}, "too short"},
                      DamagedImage{"cut_short", {0xFD, 0x00, 0xB8, 0, 0, 0xA0, 0x0F, 'A', 7}, "cut short"},
                      DamagedImage{"not_display_memory", {0xFD, 0x00, 0x12, 0, 0, 1, 0, 'A'}, "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message for a missing file gives both the name asked for and the folder searched.
TEST_F(ConsoleImages, MissingFileSaysWhereItLooked) {
  try {
    console.LoadScreenImage("WN.SCR");
    FAIL() << "loaded a missing picture";
  } catch (const RunTimeFailure& failure) {
    const std::string message = failure.what();
    EXPECT_NE(message.find("WN.SCR"), std::string::npos) << message;
    EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace morglub
