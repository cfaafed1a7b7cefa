// The speaker in the page: each note goes to Web Audio when it is placed,
// timed from now by its start in game time.
#pragma once

#include "console/Platform.h"

namespace morglub {

class PageSound : public SoundOut {
 public:
  explicit PageSound(const Clock& clock) : clock_(clock) {}
  void Play(const Note& note) override;
  void Bell(double at) override;

 private:
  const Clock& clock_;
};

}  // namespace morglub
