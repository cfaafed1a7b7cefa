#include "frontends/audio/SdlSoundOut.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "frontends/audio/SquareWaveSynth.h"
#include "frontends/audio/StreamSchedule.h"
#include "frontends/sdl/SdlLibrary.h"

namespace morglub {
namespace {

constexpr int kWantedSampleRate = 48000;
// 512 samples at 48 kHz: a device buffer of about 11 ms.
constexpr int kWantedBufferFrames = 512;

// SDL would otherwise write its complaints over the game's screen.
void DiscardLog(void*, int, SDL_LogPriority, const char*) {}

// While a device is looked for, the sound libraries beneath SDL (ALSA above
// all) write to standard error when there is no sound card; that must not
// reach the player's terminal.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// The few functions of SDL2 the sound needs, looked up once sound is wanted,
// after the first screen.
struct SdlAudioLibrary {
  decltype(&SDL_LogSetOutputFunction) LogSetOutputFunction = nullptr;
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;

  // Empty when the library or one of its functions is missing: no sound.
  static std::optional<SdlAudioLibrary> Load() {
    void* library = OpenSdlLibrary();
    if (library == nullptr) return std::nullopt;
    SdlAudioLibrary sdl;
    const bool found = FindSdlFunction(library, "SDL_LogSetOutputFunction", sdl.LogSetOutputFunction) &&
                       FindSdlFunction(library, "SDL_SetHint", sdl.SetHint) &&
                       FindSdlFunction(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                       FindSdlFunction(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                       FindSdlFunction(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                       FindSdlFunction(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                       FindSdlFunction(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    if (!found) return std::nullopt;
    return sdl;
  }
};

}  // namespace

struct SdlSoundOut::Impl {
  Impl(const Clock& gameClock, std::function<void()> ringBell) : clock(gameClock), bell(std::move(ringBell)) {}
  ~Impl() {
    if (device != 0) sdl->CloseAudioDevice(device);
    if (audioStarted) sdl->QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Open() {
    const QuietStandardError quiet;
    sdl = SdlAudioLibrary::Load();
    if (!sdl) return;
    sdl->LogSetOutputFunction(DiscardLog, nullptr);
    // The terminal keeps Ctrl-C and the other signals for itself.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "MORGLUB");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audioStarted = true;

    SDL_AudioSpec wanted{};
    wanted.freq = kWantedSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kWantedBufferFrames;
    wanted.callback = &Impl::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device = sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
      sdl->QuitSubSystem(SDL_INIT_AUDIO);
      audioStarted = false;
      return;
    }

    SquareWaveSynth::Settings settings;
    settings.sampleRate = obtained.freq;
    synth.emplace(settings);
    // A note the game starts now is placed one and a half buffers ahead of
    // what the device has been given: the device may ask for the next buffer
    // at any moment. With the buffer the device is playing, about 27 ms.
    const std::int64_t buffer = obtained.samples;
    schedule.emplace(obtained.freq, buffer * 3 / 2, buffer * 3 / 2 + 4 * buffer);
    schedule->Start(clock.Now());
    sdl->PauseAudioDevice(device, 0);
  }

  // The device's thread: takes the notes handed over and renders.
  static void Fill(void* userdata, Uint8* stream, int bytes) {
    auto& self = *static_cast<Impl*>(userdata);
    {
      const std::lock_guard lock(self.handOverMutex);
      self.handOver.swap(self.takenOver);
    }
    for (const SynthNote& note : self.takenOver) self.synth->Add(note);
    self.takenOver.clear();
    self.synth->Render(std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
    self.rendered.store(self.synth->Position(), std::memory_order_release);
  }

  void Play(const Note& note) {
    if (!opened) OpenOnce();
    if (device == 0) return;
    const SynthNote placed = schedule->Place(note, clock.Now(), rendered.load(std::memory_order_acquire));
    const std::lock_guard lock(handOverMutex);
    handOver.push_back(placed);
  }

  void OpenOnce() {
    opened = true;
    if (!muted) Open();
  }

  const Clock& clock;
  std::function<void()> bell;
  bool muted = false;
  bool opened = false;  // looked for a device (or muted): done once
  std::optional<SdlAudioLibrary> sdl;
  bool audioStarted = false;
  SDL_AudioDeviceID device = 0;
  std::optional<StreamSchedule> schedule;  // the game's thread only
  std::optional<SquareWaveSynth> synth;    // the device's thread only, once it runs
  std::mutex handOverMutex;
  std::vector<SynthNote> handOver;   // placed by the game, not yet taken by the device
  std::vector<SynthNote> takenOver;  // the device's, between two buffers empty
  std::atomic<std::int64_t> rendered{0};
};

SdlSoundOut::SdlSoundOut(const Clock& clock, bool mute, std::function<void()> bell)
    : impl_(std::make_unique<Impl>(clock, mute ? nullptr : std::move(bell))) {
  impl_->muted = mute;
}

void SdlSoundOut::OpenDevice() {
  if (!impl_->opened) impl_->OpenOnce();
}

SdlSoundOut::~SdlSoundOut() = default;

void SdlSoundOut::Play(const Note& note) { impl_->Play(note); }

void SdlSoundOut::Bell(double) {
  if (impl_->bell) impl_->bell();
}

bool SdlSoundOut::HasDevice() const { return impl_->device != 0; }

}  // namespace morglub
