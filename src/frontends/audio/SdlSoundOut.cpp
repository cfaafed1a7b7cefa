#include "frontends/audio/SdlSoundOut.h"

namespace morglub {

struct SdlSoundOut::Impl {
  std::function<void()> bell;
};

SdlSoundOut::SdlSoundOut(const Clock&, bool, std::function<void()> bell) : impl_(std::make_unique<Impl>()) {
  impl_->bell = std::move(bell);
}
SdlSoundOut::~SdlSoundOut() = default;
void SdlSoundOut::Play(const Note&) {}
void SdlSoundOut::Bell(double) {
  if (impl_->bell) impl_->bell();
}
bool SdlSoundOut::HasDevice() const { return false; }

}  // namespace morglub
