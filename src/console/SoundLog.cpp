#include "console/SoundLog.h"

#include <cerrno>
#include <charconv>
#include <cmath>

namespace morglub {

SoundLog::SoundLog(SoundOut& inner, const Clock& clock, double origin, std::ostream& out, LogPace pace)
    : inner_(inner), clock_(clock), origin_(origin), out_(out), pace_(pace) {}

SoundLog::~SoundLog() { Finish(); }

void SoundLog::Play(const Note& note) {
  WriteStarted();
  std::string tail = " ";
  char hertz[24];
  tail.append(hertz, std::to_chars(hertz, hertz + sizeof hertz, std::lround(note.frequency)).ptr);
  tail += ' ';
  AppendSeconds(tail, note.length);
  pending_.emplace(note.start, std::move(tail));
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
  bool wrote = false;
  while (!pending_.empty() && pending_.begin()->first <= now) {
    line_.clear();
    AppendSeconds(line_, pending_.begin()->first - origin_);
    line_ += pending_.begin()->second;
    line_ += '\n';
    out_ << line_;
    pending_.erase(pending_.begin());
    wrote = true;
  }
  if (wrote && pace_ == LogPace::LineByLine) Flush();
}

void SoundLog::Flush() {
  out_.flush();
  if (!out_ && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

void SoundLog::Finish() {
  WriteStarted();
  Flush();
}

}  // namespace morglub
