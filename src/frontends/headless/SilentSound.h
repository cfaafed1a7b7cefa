// No sound device: notes and bells go nowhere.
#pragma once

#include "console/Platform.h"

namespace morglub {

class SilentSound : public SoundOut {
 public:
  void Play(const Note&) override {}
  void Bell(double) override {}
};

}  // namespace morglub
