#include "frontends/audio/StreamSchedule.h"

#include <cmath>

#include "frontends/audio/TimerChip.h"

namespace morglub {

StreamSchedule::StreamSchedule(int sampleRate, std::int64_t lead, std::int64_t mostLead)
    : sampleRate_(sampleRate), lead_(lead), mostLead_(mostLead) {}

void StreamSchedule::Start(double gameNow) { origin_ = gameNow - static_cast<double>(lead_) / sampleRate_; }

std::int64_t StreamSchedule::SampleAt(double at) const { return std::llround((at - origin_) * sampleRate_); }

SynthNote StreamSchedule::Place(const Note& note, double gameNow, std::int64_t rendered) {
  const std::int64_t ahead = SampleAt(gameNow) - rendered;
  if (ahead < 0 || ahead > mostLead_) origin_ = gameNow - static_cast<double>(rendered + lead_) / sampleRate_;
  // Both ends are rounded from game time, so that notes that meet in game
  // time meet in the stream too.
  const std::int64_t start = SampleAt(note.start);
  return SynthNote{start, SampleAt(note.start + note.length) - start, TimerChipPitch(note.frequency)};
}

}  // namespace morglub
