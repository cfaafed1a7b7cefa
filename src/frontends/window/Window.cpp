#include "frontends/window/Window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "console/RunTimeFailure.h"
#include "frontends/terminal/StderrSilencer.h"
#include "frontends/terminal/WallClock.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/FrameRenderer.h"
#include "frontends/window/LateWakeUps.h"
#include "frontends/window/PngFile.h"
#include "frontends/window/SdlVideo.h"
#include "frontends/window/WindowKeys.h"

namespace morglub {
namespace {

constexpr int kPreferredScale = 2;
// A screenshot note stays on the message line this long.
constexpr double kNoteSeconds = 2.0;
constexpr int kNoteRow = 21;
constexpr int kNoteCol = 3;

// Milliseconds to wait until `until`, rounded up so that waking finds the
// time reached; capped where SDL's int ends.
int WaitMilliseconds(double remaining) {
  if (std::isinf(remaining)) return INT_MAX;
  return static_cast<int>(std::min(std::ceil(std::max(remaining, 0.0) * 1000.0), static_cast<double>(INT_MAX)));
}

// SDL's video, started for as long as the window lives.
class VideoSubsystem {
 public:
  VideoSubsystem() {
    // The frame is copied into the window's own surface: without a GPU, an
    // OpenGL renderer would map a software rasteriser and its compiler (a
    // hundred megabytes) for a 640x400 picture, and with one it saves
    // nothing at this size.
    Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The display libraries tell standard error why they found no display;
    // the player gets one line from us instead.
    PassOverLateWakeUps();
    std::optional<StderrSilencer> quiet(std::in_place);
    const int started = Sdl().InitSubSystem(SDL_INIT_VIDEO);
    quiet.reset();
    if (started != 0) {
      throw WindowUnavailable(std::string("--window needs a display (X11 or Wayland): ") + Sdl().GetError());
    }
    // SDL falls back to drawing nowhere when it finds no display; that is
    // only wanted when asked for by name (the tests do).
    const std::string driver = Sdl().GetCurrentVideoDriver();
    const char* asked = Sdl().GetEnv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
      Sdl().QuitSubSystem(SDL_INIT_VIDEO);
      throw WindowUnavailable("--window needs a display (X11 or Wayland), and there is none");
    }
  }
  ~VideoSubsystem() { Sdl().QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { Sdl().DestroyWindow(window); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { Sdl().FreeSurface(surface); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

template <typename Handle>
Handle Made(Handle handle, const char* what) {
  if (!handle) throw WindowUnavailable(std::string(what) + ": " + Sdl().GetError());
  return handle;
}

// Twice the frame's size where the screen has room for it.
SDL_Window* OpenWindow() {
  int width = Frame::kWidth;
  int height = Frame::kHeight;
  SDL_Rect usable{};
  if (Sdl().GetDisplayUsableBounds(0, &usable) == 0 && usable.w >= kPreferredScale * Frame::kWidth &&
      usable.h >= kPreferredScale * Frame::kHeight) {
    width *= kPreferredScale;
    height *= kPreferredScale;
  }
  SDL_Window* window = Sdl().CreateWindow("MORGLUB", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window != nullptr) Sdl().SetWindowMinimumSize(window, Frame::kWidth, Frame::kHeight);
  return window;
}

// The frame's pixels as an SDL surface, to copy from (the frame stays put).
SDL_Surface* SurfaceOf(Frame& frame) {
  return Sdl().CreateSurfaceFrom(frame.pixels.data(), Frame::kWidth, Frame::kHeight, 32,
                                 Frame::kWidth * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
}

// Where a rectangle of the frame lies in the window, the frame placed at
// `place`.
SDL_Rect OnWindow(const PicturePlace& place, const FrameRect& rect) {
  const int scale = place.width / Frame::kWidth;
  return {place.x + rect.x * scale, place.y + rect.y * scale, rect.width * scale, rect.height * scale};
}

}  // namespace

struct Window::Impl {
  explicit Impl(const WindowSettings& settings)
      : screenshotFolder(settings.screenshotFolder), font(LoadUnifontHex(settings.fontFile)) {
    Sdl().StartTextInput();
  }

  // Everything that changes the picture: it is drawn anew only when one of
  // these differs from what is shown.
  struct Shown {
    std::uint64_t version = 0;
    int width = 0;
    ScreenMode mode = ScreenMode::Text;
    BlinkPhase phase;
    bool note = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  Shown Wanted() const {
    const double now = clock.Now();
    return {screen->Version(), screen->Width(), screen->Mode(), BlinkPhaseAt(now, BlinkingPartsOf(*screen)),
            now < noteUntil};
  }

  void Present() {
    if (screen == nullptr) return;
    const Shown wanted = Wanted();
    std::vector<FrameRect> drawn;
    if (!shown || *shown != wanted) {
      // The note lies over cells the painter does not know of: while it
      // comes, stays or goes, the whole frame is drawn.
      if (wanted.note || (shown && shown->note)) painter.Invalidate();
      drawn = painter.Paint(*screen, font, wanted.phase, frame);
      if (wanted.note) DrawNote(*screen, font, kNoteRow, kNoteCol, note, frame);
      shown = wanted;
      if (!drawn.empty()) {
        ++redraws;
        lastRedraw = clock.Now();
        lastRedrawArea = 0;
        for (const FrameRect& rect : drawn) lastRedrawArea += static_cast<long>(rect.width) * rect.height;
      }
    }
    // Whole-number scaling of the frame, centred, in the pixels the window's
    // surface has now: SDL makes the surface anew after a change of size or
    // of full screen, and no event may tell of it.
    SDL_Surface& target = Target();
    const PicturePlace wantedPlace = PlacePicture(target.w, target.h);
    exposed = exposed || wantedPlace != place;
    place = wantedPlace;
    if (exposed) {
      ShowWholeFrame(target);
      exposed = false;
    } else if (!drawn.empty()) {
      ShowParts(target, drawn);
    }
  }

  // The window's surface (made anew by SDL after a resize), or a reason to
  // stop.
  SDL_Surface& Target() const {
    SDL_Surface* target = Sdl().GetWindowSurface(window.get());
    if (target == nullptr) throw WindowUnavailable(std::string("cannot draw in the window: ") + Sdl().GetError());
    return *target;
  }

  void ShowWholeFrame(SDL_Surface& target) {
    Sdl().FillRect(&target, nullptr, 0);
    SDL_Rect to = OnWindow(place, FrameRect{0, 0, Frame::kWidth, Frame::kHeight});
    Sdl().BlitScaled(frameSurface.get(), nullptr, &target, &to);
    Sdl().UpdateWindowSurface(window.get());
  }

  // Only the rectangles drawn anew reach the screen.
  void ShowParts(SDL_Surface& target, const std::vector<FrameRect>& parts) {
    std::vector<SDL_Rect> shownRects;
    for (const FrameRect& part : parts) {
      SDL_Rect from{part.x, part.y, part.width, part.height};
      SDL_Rect to = OnWindow(place, part);
      Sdl().BlitScaled(frameSurface.get(), &from, &target, &to);
      shownRects.push_back(to);  // clipped to the window by the copy
    }
    Sdl().UpdateWindowSurfaceRects(window.get(), shownRects.data(), static_cast<int>(shownRects.size()));
  }

  // The next game time at which the picture changes by itself.
  double NextChange() const {
    if (screen == nullptr) return kForever;
    const double now = clock.Now();
    double next = NextBlinkChange(now, BlinkingPartsOf(*screen));
    if (now < noteUntil) next = std::min(next, noteUntil);
    return next;
  }

  void TakeScreenshot() {
    if (screen == nullptr) return;
    // The frame as the game drew it, without any note of ours over it.
    Frame clean;
    RenderScreen(*screen, font, shown ? shown->phase : BlinkPhase{}, clean);
    const auto path = NextScreenshotName(screenshotFolder);
    try {
      WritePngFile(path, clean);
      lastScreenshot = path;
      note = "SAVED " + path.filename().string();
    } catch (const RunTimeFailure&) {
      note = "CANNOT SAVE " + path.filename().string();
    }
    noteUntil = clock.Now() + kNoteSeconds;
  }

  void ToggleFullScreen() {
    const bool full = (Sdl().GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    Sdl().SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    exposed = true;
  }

  void Handle(const SDL_Event& event) {
    // A key's own text follows its key press at once, or not at all.
    const bool swallowThisText = swallowText;
    swallowText = false;
    switch (event.type) {
      case SDL_QUIT: closing = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closing = true;
        // Any change of size or visibility: show the frame again.
        exposed = true;
        break;
      case SDL_KEYDOWN: {
        const WindowKey mapped = MapKeyDown(event.key.keysym.sym, event.key.keysym.mod);
        swallowText = mapped.swallowsText;
        if (mapped.key) keys.push_back(*mapped.key);
        if (mapped.command == WindowCommand::kScreenshot && event.key.repeat == 0) TakeScreenshot();
        if (mapped.command == WindowCommand::kToggleFullScreen && event.key.repeat == 0) ToggleFullScreen();
        break;
      }
      case SDL_TEXTINPUT:
        if (swallowThisText) break;
        for (const KeyPress key : MapTypedText(event.text.text)) keys.push_back(key);
        break;
      default: break;
    }
  }

  void PumpEvents() {
    SDL_Event event;
    while (Sdl().PollEvent(&event) == 1) Handle(event);
  }

  // Stops the game once the window was closed (again on every later call,
  // should anything try to carry on).
  void CheckClosing() const {
    if (closing) throw PowerOff{kWindowClosedStatus, true};
  }

  void Service() {
    PumpEvents();
    CheckClosing();
    Present();
  }

  // Sleeps until `until` (game time), an event, or the next change of the
  // picture, whichever comes first.
  void Sleep(double until) {
    const double wake = std::min(until, NextChange());
    const double remaining = wake - clock.Now();
    if (remaining <= 0) return;
    Sdl().WaitEventTimeout(nullptr, WaitMilliseconds(remaining));
  }

  std::filesystem::path screenshotFolder;
  Cp437Font font;
  VideoSubsystem video;
  WindowHandle window{Made(WindowHandle(OpenWindow()), "cannot open a window")};
  Frame frame;
  SurfaceHandle frameSurface{Made(SurfaceHandle(SurfaceOf(frame)), "cannot draw in the window")};
  FramePainter painter;
  WallClock clock;
  const Screen* screen = nullptr;
  std::optional<Shown> shown;
  PicturePlace place;
  bool exposed = true;
  long redraws = 0;
  double lastRedraw = 0;
  long lastRedrawArea = 0;
  std::deque<KeyPress> keys;
  bool swallowText = false;
  bool closing = false;
  std::string note;
  double noteUntil = 0;
  std::optional<std::filesystem::path> lastScreenshot;
};

Window::Window(const WindowSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

Window::~Window() = default;

void Window::Attach(const Screen& screen) {
  impl_->screen = &screen;
  impl_->shown.reset();
  impl_->painter.Invalidate();
  impl_->Present();
}

double Window::Now() const { return impl_->clock.Now(); }

void Window::SleepUntil(double until) {
  impl_->Service();
  while (impl_->clock.Now() < until) {
    impl_->Sleep(until);
    impl_->Service();
  }
}

std::optional<KeyPress> Window::Poll() {
  impl_->Service();
  if (impl_->keys.empty()) return std::nullopt;
  const KeyPress key = impl_->keys.front();
  impl_->keys.pop_front();
  return key;
}

void Window::WaitForKey(double deadline) {
  impl_->Service();
  while (impl_->keys.empty() && impl_->clock.Now() < deadline) {
    impl_->Sleep(deadline);
    impl_->Service();
  }
}

void Window::DiscardTyped() {
  impl_->PumpEvents();
  impl_->keys.clear();
}

void Window::Bell() {
  static constexpr char kBellCode = '\a';
  if (isatty(STDOUT_FILENO)) (void)!write(STDOUT_FILENO, &kBellCode, 1);
}

long Window::RedrawCount() const { return impl_->redraws; }

PicturePlace Window::PlaceShown() const { return impl_->place; }

double Window::LastRedrawTime() const { return impl_->lastRedraw; }

long Window::LastRedrawArea() const { return impl_->lastRedrawArea; }

std::optional<std::filesystem::path> Window::LastScreenshot() const { return impl_->lastScreenshot; }

}  // namespace morglub
