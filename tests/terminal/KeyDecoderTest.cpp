/*
 * Checks how terminal input becomes PC key presses. KeyForKeyCode maps curses key codes to
 * extended scan codes or plain characters, and KeyForCharacter maps typed Unicode characters to
 * code page 437 codes. KeyDecoder holds an Escape and joins it with a following digit or minus
 * into a function key. Keys are compared through Describe, so a failure prints readable text
 * instead of raw structs.
 */
#include "frontends/terminal/KeyDecoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "frontends/terminal/Curses.h"

namespace morglub {
namespace {

// Turns an optional key into text such as "char 13" or "nothing", so optionals and vectors of keys
// compare as strings and print readably on failure.
std::string Describe(const std::optional<KeyPress>& key) {
  if (!key) return "nothing";
  return (key->extended ? "extended " : "char ") + std::to_string(key->code);
}

struct KeyCodeCase {
  const char* name;
  int keyCode;
  // nullopt means the key code or character gives no PC key at all.
  std::optional<KeyPress> expected;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCodeCase> {};

TEST_P(KeyCodeTest, GivesThePcKey) {
  EXPECT_EQ(Describe(KeyForKeyCode(GetParam().keyCode)), Describe(GetParam().expected));
}

// The keypad corner keys share the scan codes of Home, PgUp, End and PgDn. The keypad centre,
// shifted F1 (curses KEY_F(13)) and mouse events give no key.
INSTANTIATE_TEST_SUITE_P(
    CursorAndEditingKeys, KeyCodeTest,
    ::testing::Values(KeyCodeCase{"Up", KEY_UP, KeyPress::Extended(scan::kUp)},
                      KeyCodeCase{"Down", KEY_DOWN, KeyPress::Extended(scan::kDown)},
                      KeyCodeCase{"Left", KEY_LEFT, KeyPress::Extended(scan::kLeft)},
                      KeyCodeCase{"Right", KEY_RIGHT, KeyPress::Extended(scan::kRight)},
                      KeyCodeCase{"Home", KEY_HOME, KeyPress::Extended(scan::kHome)},
                      KeyCodeCase{"PgUp", KEY_PPAGE, KeyPress::Extended(scan::kPgUp)},
                      KeyCodeCase{"End", KEY_END, KeyPress::Extended(scan::kEnd)},
                      KeyCodeCase{"PgDn", KEY_NPAGE, KeyPress::Extended(scan::kPgDn)},
                      KeyCodeCase{"Ins", KEY_IC, KeyPress::Extended(scan::kIns)},
                      KeyCodeCase{"Del", KEY_DC, KeyPress::Extended(scan::kDel)},
                      KeyCodeCase{"KeypadUpperLeft", KEY_A1, KeyPress::Extended(scan::kHome)},
                      KeyCodeCase{"KeypadUpperRight", KEY_A3, KeyPress::Extended(scan::kPgUp)},
                      KeyCodeCase{"KeypadLowerLeft", KEY_C1, KeyPress::Extended(scan::kEnd)},
                      KeyCodeCase{"KeypadLowerRight", KEY_C3, KeyPress::Extended(scan::kPgDn)},
                      KeyCodeCase{"KeypadCentre", KEY_B2, std::nullopt},
                      KeyCodeCase{"Backspace", KEY_BACKSPACE, KeyPress::Char(8)},
                      KeyCodeCase{"KeypadEnter", KEY_ENTER, KeyPress::Char(13)},
                      KeyCodeCase{"F11", KEY_F(11), KeyPress::Extended(scan::kF11)},
                      KeyCodeCase{"ShiftF1", KEY_F(13), std::nullopt},
                      KeyCodeCase{"Mouse", KEY_MOUSE, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyCodeTest, FunctionKeysOneToTenGiveTheirScanCodes) {
  for (int n = 1; n <= 10; ++n) {
    // F1 to F10 take consecutive scan codes starting at 0x3B, so F10 is 0x3B + 9 = 0x44.
    EXPECT_EQ(KeyForKeyCode(KEY_F(n)), KeyPress::Extended(static_cast<std::uint8_t>(0x3B + n - 1))) << "F" << n;
  }
}

struct CharacterCase {
  const char* name;
  char32_t character;
  std::optional<KeyPress> expected;
};

class CharacterTest : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterTest, GivesThePcCode) {
  EXPECT_EQ(Describe(KeyForCharacter(GetParam().character)), Describe(GetParam().expected));
}

// Carriage return and line feed both become Enter (13), and DEL (127) and Control-H both become
// Backspace (8). Other characters go through the code page 437 table, and both a character outside
// it and NUL give no key.
INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, CharacterTest,
    ::testing::Values(CharacterCase{"CarriageReturnIsEnter", U'\r', KeyPress::Char(13)},
                      CharacterCase{"LineFeedIsEnter", U'\n', KeyPress::Char(13)},
                      CharacterCase{"DeleteIsBackspace", 127, KeyPress::Char(8)},
                      CharacterCase{"ControlHIsBackspace", 8, KeyPress::Char(8)},
                      CharacterCase{"Tab", U'\t', KeyPress::Char(9)},
                      CharacterCase{"LowerCaseStaysLowerCase", U'g', KeyPress::Char('g')},
                      CharacterCase{"CapitalLetter", U'G', KeyPress::Char('G')},
                      CharacterCase{"Digit", U'7', KeyPress::Char('7')},
                      CharacterCase{"AccentedLetter", U'\u00E9', KeyPress::Char(0x82)},
                      CharacterCase{"LightShade", U'\u2591', KeyPress::Char(176)},
                      CharacterCase{"Smiley", U'\u263A', KeyPress::Char(1)},
                      CharacterCase{"NoBreakSpace", U'\u00A0', KeyPress::Char(255)},
                      CharacterCase{"NotInTheCodePage", U'\u4E00', std::nullopt},
                      CharacterCase{"NulWouldLookExtended", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each glyph must lead back to its own code, so no two codes from 1 to 255 may share a glyph.
TEST(UnicodeToCp437Test, EveryGlyphOfTheCodePageLeadsBackToItsCode) {
  for (int code = 1; code < 256; ++code) {
    const auto glyph = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_EQ(UnicodeToCp437(glyph), std::optional<std::uint8_t>(static_cast<std::uint8_t>(code)))
        << "code " << code;
  }
}

// One decoder sees every input in turn, and then Flush releases whatever it still holds.
// AltOneIsF1 yields a single key, so Feed cannot give the Escape at once. Without Flush,
// EscapeAloneIsEsc would give no key.
std::vector<KeyPress> Decode(const std::vector<TerminalInput>& inputs) {
  KeyDecoder decoder;
  std::vector<KeyPress> keys;
  for (const TerminalInput& input : inputs) {
    for (const KeyPress& key : decoder.Feed(input)) keys.push_back(key);
  }
  for (const KeyPress& key : decoder.Flush()) keys.push_back(key);
  return keys;
}

TerminalInput Char(char32_t c) { return TerminalInput::Character(c); }
constexpr char32_t kEsc = 27;

struct SequenceCase {
  const char* name;
  std::vector<TerminalInput> inputs;
  std::vector<KeyPress> expected;
};

class KeyDecoderTest : public ::testing::TestWithParam<SequenceCase> {};

// Comparing described strings makes a mismatch list every key of both sequences.
TEST_P(KeyDecoderTest, DecodesTheSequence) {
  const auto keys = Decode(GetParam().inputs);
  std::vector<std::string> got;
  std::vector<std::string> want;
  for (const auto& key : keys) got.push_back(Describe(key));
  for (const auto& key : GetParam().expected) want.push_back(Describe(key));
  EXPECT_EQ(got, want);
}

// An Escape is held until the next input decides what it is. A digit or minus makes a function
// key: 0 is F10 and minus is F11. Anything else, including a second Escape or a curses key code,
// first releases the held Escape as a key of its own.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyDecoderTest,
    ::testing::Values(
        SequenceCase{"AltOneIsF1", {Char(kEsc), Char('1')}, {KeyPress::Extended(scan::FunctionKey(1))}},
        SequenceCase{"AltNineIsF9", {Char(kEsc), Char('9')}, {KeyPress::Extended(scan::FunctionKey(9))}},
        SequenceCase{"AltZeroIsF10", {Char(kEsc), Char('0')}, {KeyPress::Extended(scan::FunctionKey(10))}},
        SequenceCase{"EscapeAloneIsEsc", {Char(kEsc)}, {KeyPress::Char(27)}},
        SequenceCase{"DigitAloneStaysADigit", {Char('1')}, {KeyPress::Char('1')}},
        SequenceCase{"DigitAfterAltDigitIsPlain",
                     {Char(kEsc), Char('2'), Char('2')},
                     {KeyPress::Extended(scan::FunctionKey(2)), KeyPress::Char('2')}},
        SequenceCase{"EscapeTwiceThenDigit",
                     {Char(kEsc), Char(kEsc), Char('3')},
                     {KeyPress::Char(27), KeyPress::Extended(scan::FunctionKey(3))}},
        SequenceCase{"AltMinusIsF11", {Char(kEsc), Char('-')}, {KeyPress::Extended(scan::kF11)}},
        SequenceCase{"AltLetterIsEscThenLetter", {Char(kEsc), Char('x')}, {KeyPress::Char(27), KeyPress::Char('x')}},
        SequenceCase{"EscapeBeforeACursorKey",
                     {Char(kEsc), TerminalInput::KeyCode(KEY_UP)},
                     {KeyPress::Char(27), KeyPress::Extended(scan::kUp)}},
        SequenceCase{"UnknownKeyCodeIsDropped",
                     {TerminalInput::KeyCode(KEY_F(12)), Char('a')},
                     {KeyPress::Char('a')}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only '0'..'9' and '-' map. '/' and ':' sit just before and just after the digits in ASCII, so
// they test both ends of the range.
TEST(AltKeyTest, OnlyDigitsAndTheMinusStandForFunctionKeys) {
  EXPECT_EQ(AltKeyAsFunctionKey('5'), KeyPress::Extended(scan::FunctionKey(5)));
  EXPECT_EQ(AltKeyAsFunctionKey('-'), KeyPress::Extended(scan::kF11));
  EXPECT_FALSE(AltKeyAsFunctionKey('+').has_value());
  EXPECT_FALSE(AltKeyAsFunctionKey('a').has_value());
  EXPECT_FALSE(AltKeyAsFunctionKey('/').has_value());
  EXPECT_FALSE(AltKeyAsFunctionKey(':').has_value());
}

}  // namespace
}  // namespace morglub
