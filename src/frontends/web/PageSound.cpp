#include "frontends/web/PageSound.h"

#include <algorithm>

#include "frontends/audio/TimerChip.h"
#include "frontends/web/PageHost.h"

namespace morglub {

// The page plays the pitch the timer chip really made of the frequency asked.
void PageSound::Play(const Note& note) {
  const double delay = std::max(0.0, note.start - clock_.Now());
  const double pitch = TimerChipPitch(note.frequency);
  if (pitch > 0 && note.length > 0) page::PlayNote(delay, pitch, note.length);
}

void PageSound::Bell(double) { page::Bell(); }

}  // namespace morglub
