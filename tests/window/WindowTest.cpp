// The window itself under SDL's offscreen video driver: keys pushed as SDL
// events reach the game as the PC's keystrokes, F12 writes the screen as a
// PNG, closing the window stops the game, and nothing is drawn again while
// nothing changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontends/window/Cp437Font.h"
#include "frontends/window/FrameRenderer.h"
#include "frontends/window/PngFile.h"
#include "frontends/window/Window.h"

// The graphics libraries SDL loads and unloads keep some memory to the end,
// out of the leak checker's sight once unloaded; leaks of the window's own
// code are checked by the pure tests of window_tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace morglub {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    folder = std::filesystem::temp_directory_path() /
             ("morglub-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    window.emplace(WindowSettings{folder, DefaultFontFile()});
    screen.Put(1, 1, Cell{'M', MakeAttribute(14, 1)});
    window->Attach(screen);
  }
  void TearDown() override {
    window.reset();
    std::filesystem::remove_all(folder);
  }

  static void Push(SDL_Keycode sym, std::uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  static void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    SDL_PushEvent(&event);
  }

  std::vector<KeyPress> TakeKeys() {
    std::vector<KeyPress> keys;
    while (const auto key = window->Poll()) keys.push_back(*key);
    return keys;
  }

  std::filesystem::path folder;
  Screen screen;
  std::optional<Window> window;
};

TEST_F(WindowTest, KeysArriveInOrderAndTheKeypadsOwnTextIsNotTypedToo) {
  Push(SDLK_g);
  PushText("g");
  Push(SDLK_KP_8, KMOD_NUM);
  PushText("8");  // what SDL sends for the same press with NumLock on
  Push(SDLK_KP_4);  // NumLock off: no text follows, so the next text counts
  Push(SDLK_o, KMOD_SHIFT);
  PushText("O");
  Push(SDLK_F2);
  Push(SDLK_RETURN);
  EXPECT_EQ(TakeKeys(), (std::vector<KeyPress>{KeyPress::Char('g'), KeyPress::Extended(scan::kUp),
                                               KeyPress::Extended(scan::kLeft), KeyPress::Char('O'),
                                               KeyPress::Extended(scan::FunctionKey(2)), KeyPress::Char(13)}));
}

TEST_F(WindowTest, DiscardTypedDropsKeysAlreadyTyped) {
  PushText("x");
  Push(SDLK_LEFT);
  window->DiscardTyped();
  PushText("y");
  EXPECT_EQ(TakeKeys(), (std::vector<KeyPress>{KeyPress::Char('y')}));
}

TEST_F(WindowTest, F12WritesTheScreenAsPngAndShowsANoteWithoutTouchingTheScreen) {
  const auto versionBefore = screen.Version();
  const long redrawsBefore = window->RedrawCount();
  Push(SDLK_F12);
  EXPECT_TRUE(TakeKeys().empty());
  EXPECT_EQ(window->RedrawCount(), redrawsBefore + 1) << "the note was not shown";
  // The note goes after two seconds by itself, while the game sleeps on with
  // nothing else changing.
  const double noteShown = window->LastRedrawTime();
  window->SleepUntil(noteShown + 3.5);
  EXPECT_EQ(window->RedrawCount(), redrawsBefore + 2) << "the note did not go";
  EXPECT_GT(window->LastRedrawTime(), noteShown + 1.9);
  EXPECT_LT(window->LastRedrawTime(), noteShown + 2.5) << "the note stayed until the game woke";
  ASSERT_TRUE(window->LastScreenshot());
  EXPECT_EQ(*window->LastScreenshot(), folder / "morglub-001.png");
  const auto saved = ReadPngFile(folder / "morglub-001.png");
  ASSERT_TRUE(saved);
  Frame expected;
  RenderScreen(screen, LoadUnifontHex(DefaultFontFile()), BlinkPhase{}, expected);
  EXPECT_TRUE(*saved == expected) << "the PNG is not the screen as drawn";
  EXPECT_EQ(screen.Version(), versionBefore);
  // The next one takes the next free name; no file is left half-written.
  Push(SDLK_F12);
  TakeKeys();
  EXPECT_EQ(*window->LastScreenshot(), folder / "morglub-002.png");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2);
}

// The picture is placed for the size the window has when it is drawn: after
// a resize, and after full screen and back, it is never left where an
// older size put it.
TEST_F(WindowTest, PlacesThePictureForTheWindowsSizeOfTheMoment) {
  SDL_Window* shown = SDL_GetWindowFromID(1);
  ASSERT_NE(shown, nullptr);
  const auto placedForSize = [&] {
    const SDL_Surface* surface = SDL_GetWindowSurface(shown);
    return surface == nullptr ? PicturePlace{} : PlacePicture(surface->w, surface->h);
  };
  for (const auto& [width, height] : {std::pair{1400, 900}, std::pair{700, 450}, std::pair{1920, 1300}}) {
    SDL_SetWindowSize(shown, width, height);
    TakeKeys();
    EXPECT_EQ(window->PlaceShown(), placedForSize()) << width << "x" << height;
  }
  SDL_SetWindowSize(shown, 1300, 820);
  for (int toggle = 0; toggle < 2; ++toggle) {
    Push(SDLK_RETURN, KMOD_LALT);
    TakeKeys();
    EXPECT_EQ(window->PlaceShown(), placedForSize()) << "after Alt+Enter " << toggle + 1 << " times";
  }
}

// The player left: the game in play is saved for him.
TEST_F(WindowTest, ClosingTheWindowStopsTheGameAsCtrlCDoes) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  try {
    window->WaitForKey(window->Now() + 5);
    FAIL() << "the game went on";
  } catch (const PowerOff& off) {
    EXPECT_EQ(off.exitStatus, kWindowClosedStatus);
    EXPECT_TRUE(off.playerLeft);
  }
  // Whatever the game tries next stops it again.
  EXPECT_THROW(window->Poll(), PowerOff);
}

TEST_F(WindowTest, RedrawsOnlyWhenTheScreenOrItsBlinkChanges) {
  const long start = window->RedrawCount();
  window->SleepUntil(window->Now() + 0.3);
  for (int i = 0; i < 20; ++i) window->Poll();
  EXPECT_EQ(window->RedrawCount(), start) << "drawn again with nothing changed";
  screen.Put(2, 2, Cell{'X', MakeAttribute(7, 0)});
  window->Poll();
  EXPECT_EQ(window->RedrawCount(), start + 1);
  // A blinking cell: about one redraw per text blink phase, here over 0.6 s
  // (two or three phases of 0.27 s).
  screen.Put(3, 3, Cell{'B', MakeAttribute(16 + 15, 0)});
  window->Poll();
  const long blinkStart = window->RedrawCount();
  window->SleepUntil(window->Now() + 0.6);
  EXPECT_GE(window->RedrawCount() - blinkStart, 2);
  EXPECT_LE(window->RedrawCount() - blinkStart, 3);
  EXPECT_EQ(window->LastRedrawArea(), Cp437Font::kWidth * Cp437Font::kHeight)
      << "a blink drew more than the blinking cell";
}

TEST_F(WindowTest, WaitForKeyReturnsAtTheDeadlineWithoutAKey) {
  const double start = window->Now();
  window->WaitForKey(start + 0.1);
  EXPECT_GE(window->Now(), start + 0.1);
  EXPECT_LT(window->Now(), start + 1.0);
  EXPECT_FALSE(window->Poll());
}

}  // namespace
}  // namespace morglub
