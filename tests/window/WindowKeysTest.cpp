// The window's keys as a table: what each SDL key press gives the game.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "frontends/window/WindowKeys.h"

namespace morglub {
namespace {

struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  std::uint16_t mod;
  WindowKey expected;
};

WindowKey Ext(std::uint8_t scanCode) { return {KeyPress::Extended(scanCode), WindowCommand::kNone, false}; }
// The keypad and Alt+digit: the text that SDL sends with them is theirs.
WindowKey Own(std::uint8_t scanCode) { return {KeyPress::Extended(scanCode), WindowCommand::kNone, true}; }
WindowKey Char(std::uint8_t code) { return {KeyPress::Char(code), WindowCommand::kNone, false}; }

TEST(WindowKeysTest, KeyPressesMapAsOnThePc) {
  const KeyCase cases[] = {
      {"up", SDLK_UP, KMOD_NONE, Ext(scan::kUp)},
      {"down", SDLK_DOWN, KMOD_NONE, Ext(scan::kDown)},
      {"left", SDLK_LEFT, KMOD_NONE, Ext(scan::kLeft)},
      {"right", SDLK_RIGHT, KMOD_NONE, Ext(scan::kRight)},
      {"home", SDLK_HOME, KMOD_NONE, Ext(scan::kHome)},
      {"pgup", SDLK_PAGEUP, KMOD_NONE, Ext(scan::kPgUp)},
      {"end", SDLK_END, KMOD_NONE, Ext(scan::kEnd)},
      {"pgdn", SDLK_PAGEDOWN, KMOD_NONE, Ext(scan::kPgDn)},
      {"insert", SDLK_INSERT, KMOD_NONE, Ext(scan::kIns)},
      {"delete", SDLK_DELETE, KMOD_NONE, Ext(scan::kDel)},
      // The keypad walks whatever NumLock says, diagonals too.
      {"keypad 8", SDLK_KP_8, KMOD_NUM, Own(scan::kUp)},
      {"keypad 7", SDLK_KP_7, KMOD_NUM, Own(scan::kHome)},
      {"keypad 9", SDLK_KP_9, KMOD_NONE, Own(scan::kPgUp)},
      {"keypad 1", SDLK_KP_1, KMOD_NONE, Own(scan::kEnd)},
      {"keypad 3", SDLK_KP_3, KMOD_NUM, Own(scan::kPgDn)},
      {"keypad 2", SDLK_KP_2, KMOD_NONE, Own(scan::kDown)},
      {"keypad 4", SDLK_KP_4, KMOD_NONE, Own(scan::kLeft)},
      {"keypad 6", SDLK_KP_6, KMOD_NONE, Own(scan::kRight)},
      {"keypad 0", SDLK_KP_0, KMOD_NUM, Own(scan::kIns)},
      {"keypad .", SDLK_KP_PERIOD, KMOD_NUM, Own(scan::kDel)},
      {"keypad 5 gives nothing", SDLK_KP_5, KMOD_NUM, {std::nullopt, WindowCommand::kNone, true}},
      {"F1", SDLK_F1, KMOD_NONE, Ext(scan::FunctionKey(1))},
      {"F10", SDLK_F10, KMOD_NONE, Ext(scan::FunctionKey(10))},
      {"Alt+1 is F1", SDLK_1, KMOD_LALT, Own(scan::FunctionKey(1))},
      {"Alt+0 is F10", SDLK_0, KMOD_RALT, Own(scan::FunctionKey(10))},
      {"F11", SDLK_F11, KMOD_NONE, Ext(scan::kF11)},
      {"Alt+- is F11", SDLK_MINUS, KMOD_LALT, Own(scan::kF11)},
      {"Enter", SDLK_RETURN, KMOD_NONE, Char(13)},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, Char(13)},
      {"Backspace", SDLK_BACKSPACE, KMOD_NONE, Char(8)},
      {"Escape", SDLK_ESCAPE, KMOD_NONE, Char(27)},
      {"Alt+Enter toggles full screen", SDLK_RETURN, KMOD_LALT, {std::nullopt, WindowCommand::kToggleFullScreen, true}},
      {"F12 takes a screenshot", SDLK_F12, KMOD_NONE, {std::nullopt, WindowCommand::kScreenshot, true}},
      // Letters and digits come as text, so the keyboard layout and Shift
      // decide them.
      {"letter", SDLK_a, KMOD_CAPS, {}},
      {"digit", SDLK_1, KMOD_NONE, {}},
      {"F13 is not the PC's", SDLK_F13, KMOD_NONE, {}},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(MapKeyDown(c.sym, c.mod), c.expected) << c.name;
}

TEST(WindowKeysTest, TypedTextBecomesCodePageCharacters) {
  EXPECT_EQ(MapTypedText("Go"), (std::vector<KeyPress>{KeyPress::Char('G'), KeyPress::Char('o')}));
  // Ä is 142 and £ is 156 in code page 437; the euro sign has no code there.
  EXPECT_EQ(MapTypedText("\xC3\x84\xC2\xA3\xE2\x82\xAC"),
            (std::vector<KeyPress>{KeyPress::Char(142), KeyPress::Char(156)}));
  // A broken sequence is dropped, the rest kept.
  EXPECT_EQ(MapTypedText("\xC3Z"), (std::vector<KeyPress>{KeyPress::Char('Z')}));
}

}  // namespace
}  // namespace morglub
