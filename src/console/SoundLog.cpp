#include "console/SoundLog.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace morglub {

SoundLog::SoundLog(SoundOut& inner, const Clock& clock, double origin, std::ostream& out)
    : inner_(inner), clock_(clock), origin_(origin), out_(out) {}

SoundLog::~SoundLog() { Finish(); }

void SoundLog::Play(const Note& note) {
  WriteStarted();
  char tail[64];
  std::snprintf(tail, sizeof tail, " %ld %.3f", std::lround(note.frequency), note.length);
  pending_.emplace(note.start, tail);
  inner_.Play(note);
  WriteStarted();
}

void SoundLog::Bell(double at) {
  WriteStarted();
  pending_.emplace(at, " BEEP");
  inner_.Bell(at);
  WriteStarted();
}

void SoundLog::WriteStarted() {
  const double now = clock_.Now();
  while (!pending_.empty() && pending_.begin()->first <= now) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", pending_.begin()->first - origin_);
    out_ << time << pending_.begin()->second << '\n';
    pending_.erase(pending_.begin());
  }
  out_.flush();
  if (!out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

void SoundLog::Finish() { WriteStarted(); }

}  // namespace morglub
