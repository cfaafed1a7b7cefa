#include "frontends/window/Window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <string>

#include "console/RunTimeFailure.h"
#include "frontends/terminal/StderrSilencer.h"
#include "frontends/terminal/WallClock.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/FrameRenderer.h"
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
    Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The display libraries tell standard error why they found no display;
    // the player gets one line from us instead.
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
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { Sdl().DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { Sdl().DestroyTexture(texture); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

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

SDL_Renderer* OpenRenderer(SDL_Window* window) { return Sdl().CreateRenderer(window, -1, 0); }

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
    if (!shown || *shown != wanted) {
      RenderScreen(*screen, font, wanted.phase, frame);
      if (wanted.note) DrawNote(*screen, font, kNoteRow, kNoteCol, note, frame);
      const int pitch = Frame::kWidth * static_cast<int>(sizeof(std::uint32_t));
      Sdl().UpdateTexture(texture.get(), nullptr, frame.pixels.data(), pitch);
      shown = wanted;
      ++redraws;
      lastRedraw = clock.Now();
      exposed = true;
    }
    // Whole-number scaling of the frame, centred, in the pixels the screen
    // really has (high-DPI screens included), from the size the window has
    // now: after a change to full screen and back no event may tell of it.
    int outputWidth = 0;
    int outputHeight = 0;
    if (Sdl().GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight) == 0) {
      const PicturePlace wantedPlace = PlacePicture(outputWidth, outputHeight);
      exposed = exposed || wantedPlace != place;
      place = wantedPlace;
    }
    if (exposed) {
      Sdl().SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
      Sdl().RenderClear(renderer.get());
      const SDL_Rect target{place.x, place.y, place.width, place.height};
      Sdl().RenderCopy(renderer.get(), texture.get(), nullptr, &target);
      Sdl().RenderPresent(renderer.get());
      exposed = false;
    }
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
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: shown.reset(); break;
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
  RendererHandle renderer{Made(RendererHandle(OpenRenderer(window.get())), "cannot draw in the window")};
  TextureHandle texture{Made(TextureHandle(Sdl().CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                                             SDL_TEXTUREACCESS_STREAMING, Frame::kWidth,
                                                             Frame::kHeight)),
                             "cannot draw in the window")};
  WallClock clock;
  const Screen* screen = nullptr;
  Frame frame;
  std::optional<Shown> shown;
  PicturePlace place;
  bool exposed = true;
  long redraws = 0;
  double lastRedraw = 0;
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

std::optional<std::filesystem::path> Window::LastScreenshot() const { return impl_->lastScreenshot; }

}  // namespace morglub
