// The keyboard through real ncurses on a pseudo-terminal: the byte sequences
// terminals send arrive as the PC's keys.
#include "frontends/terminal/KeyReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PseudoTerminal.h"

namespace morglub {
namespace {

// Describes a key as text such as "char 97", so vectors of keys compare and print readably.
std::string Describe(const KeyPress& key) { return (key.extended ? "extended " : "char ") + std::to_string(key.code); }

class KeyReaderTest : public ::testing::Test {
 protected:
  // Types the bytes, has the reader take what is ready, then empties its queue in order. With an
  // empty string nothing new is typed, so the result shows only what the reader still held or
  // could still read.
  std::vector<std::string> Read(std::string_view bytes) {
    terminal_.Type(bytes);
    reader_.ReadAvailable();
    std::vector<std::string> keys;
    while (auto key = reader_.Next()) keys.push_back(Describe(*key));
    return keys;
  }

  // terminal_ is declared before reader_, so it is built first and destroyed last, as members
  // follow declaration order.
  testing::PseudoTerminal terminal_{25, 80};
  KeyReader reader_;
};

struct BytesCase {
  const char* name;
  std::string bytes;
  std::vector<KeyPress> expected;
};

class KeyBytesTest : public KeyReaderTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(KeyBytesTest, ArriveAsPcKeys) {
  std::vector<std::string> want;
  for (const auto& key : GetParam().expected) want.push_back(Describe(key));
  EXPECT_EQ(Read(GetParam().bytes), want);
}

KeyPress Ext(std::uint8_t code) { return KeyPress::Extended(code); }

// Each escape sequence an xterm sends arrives as one key. In application mode the keypad digits
// give the cursor and editing keys, and keypad 5 gives nothing. Escape then a digit is a function
// key, and a lone Escape is Escape. The three UTF-8 bytes of a shade become code 176.
INSTANTIATE_TEST_SUITE_P(
    Xterm, KeyBytesTest,
    ::testing::Values(
        BytesCase{"CursorUp", "\x1b[A", {Ext(scan::kUp)}},
        BytesCase{"ApplicationCursorDown", "\x1bOB", {Ext(scan::kDown)}},
        BytesCase{"Home", "\x1bOH", {Ext(scan::kHome)}},
        BytesCase{"PgDn", "\x1b[6~", {Ext(scan::kPgDn)}},
        BytesCase{"Ins", "\x1b[2~", {Ext(scan::kIns)}},
        BytesCase{"Del", "\x1b[3~", {Ext(scan::kDel)}},
        BytesCase{"F1", "\x1bOP", {Ext(scan::FunctionKey(1))}},
        BytesCase{"F10", "\x1b[21~", {Ext(scan::FunctionKey(10))}},
        BytesCase{"Keypad7", "\x1bOw", {Ext(scan::kHome)}},
        BytesCase{"Keypad8", "\x1bOx", {Ext(scan::kUp)}},
        BytesCase{"Keypad9", "\x1bOy", {Ext(scan::kPgUp)}},
        BytesCase{"Keypad4", "\x1bOt", {Ext(scan::kLeft)}},
        BytesCase{"Keypad5", "\x1bOu", {}},
        BytesCase{"Keypad6", "\x1bOv", {Ext(scan::kRight)}},
        BytesCase{"Keypad1", "\x1bOq", {Ext(scan::kEnd)}},
        BytesCase{"Keypad2", "\x1bOr", {Ext(scan::kDown)}},
        BytesCase{"Keypad3", "\x1bOs", {Ext(scan::kPgDn)}},
        BytesCase{"Keypad0", "\x1bOp", {Ext(scan::kIns)}},
        BytesCase{"KeypadPoint", "\x1bOn", {Ext(scan::kDel)}},
        BytesCase{"AltOne", "\x1b" "1", {Ext(scan::FunctionKey(1))}},
        BytesCase{"AltZero", "\x1b" "0", {Ext(scan::FunctionKey(10))}},
        BytesCase{"EscapeAlone", "\x1b", {KeyPress::Char(27)}},
        BytesCase{"DeleteAsBackspace", "\x7f", {KeyPress::Char(8)}},
        BytesCase{"ControlHAsBackspace", "\x08", {KeyPress::Char(8)}},
        BytesCase{"Enter", "\r", {KeyPress::Char(13)}},
        BytesCase{"Utf8Shade", "\xe2\x96\x91", {KeyPress::Char(176)}},
        BytesCase{"WordTypedQuickly", "get", {KeyPress::Char('g'), KeyPress::Char('e'), KeyPress::Char('t')}},
        BytesCase{"CursorKeysInARow",
                  "\x1b[D\x1b[C",
                  {Ext(scan::kLeft), Ext(scan::kRight)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyReaderTest, KeysStayQueuedInOrderUntilAskedFor) {
  terminal_.Type("a");
  reader_.ReadAvailable();
  terminal_.Type("b");
  reader_.ReadAvailable();
  // Keys taken in two separate ReadAvailable calls queue in the order typed and stay there until
  // Next takes them.
  ASSERT_TRUE(reader_.HasKeys());
  EXPECT_EQ(reader_.Next(), KeyPress::Char('a'));
  EXPECT_EQ(reader_.Next(), KeyPress::Char('b'));
  EXPECT_FALSE(reader_.Next().has_value());
}

TEST_F(KeyReaderTest, DiscardDropsBothReadAndUnreadKeys) {
  terminal_.Type("x");
  reader_.ReadAvailable();
  // "yz" is typed but not yet read, so Discard must drop input still waiting at the terminal as
  // well as the queued "x".
  terminal_.Type("yz");
  reader_.Discard();
  EXPECT_FALSE(reader_.HasKeys());
  // A read with nothing new typed then finds neither "x" nor "yz", while a key typed afterwards
  // still arrives normally.
  EXPECT_TRUE(Read("").empty());
  EXPECT_EQ(Read("q"), std::vector<std::string>{Describe(KeyPress::Char('q'))});
}

TEST_F(KeyReaderTest, NothingTypedGivesNothingWithoutWaiting) {
  // ReadAvailable must not block. With nothing typed it returns false well inside 20 ms.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(reader_.ReadAvailable());
  EXPECT_FALSE(reader_.Next().has_value());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace morglub
