// The speaker through SDL2's audio: a band-limited square wave at the pitches
// the PC's timer chip can make, played from the notes the game queued in game
// time. With no audio device, or muted, it stays silent and the game's timing
// is unchanged. The device is looked for only when asked (OpenDevice) or when
// the first note comes: loading SDL and asking the sound server for a device
// takes tens of milliseconds, which the first screen should not wait for.
#pragma once

#include <functional>
#include <memory>

#include "console/Platform.h"

namespace morglub {

class SdlSoundOut : public SoundOut {
 public:
  // `clock` is the game clock the notes' start times are read against; `bell`
  // sounds the console bell. Muted, neither notes nor the bell are heard, and
  // SDL is never loaded.
  SdlSoundOut(const Clock& clock, bool mute, std::function<void()> bell);
  ~SdlSoundOut() override;
  SdlSoundOut(const SdlSoundOut&) = delete;
  SdlSoundOut& operator=(const SdlSoundOut&) = delete;

  // Loads SDL and opens the device now, unless muted or done already. The
  // stream starts at this moment of game time, so notes keep their game time
  // however late the device comes.
  void OpenDevice();

  // Opens the device first if it is not open yet.
  void Play(const Note& note) override;
  void Bell(double at) override;

  // Whether a device is open and sounding; false until one was looked for.
  bool HasDevice() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morglub
