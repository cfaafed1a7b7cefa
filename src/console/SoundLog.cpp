/*
 * Wraps a SoundOut. Each Play or Bell is passed to the inner output and also queued by start time.
 * WriteStarted writes a line for every queued sound whose start the clock has reached, and it runs
 * both before and after each forwarded call. Sounds scheduled ahead are therefore logged only once
 * their time comes. Finish, which the destructor also calls, writes what has started and flushes.
 */
#include "console/SoundLog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morglub {

SoundLog::SoundLog(SoundOut& inner, const Clock& clock, double origin, std::ostream& out, LogPace pace)
    : inner_(inner), clock_(clock), origin_(origin), out_(out), pace_(pace) {}

SoundLog::~SoundLog() { Finish(); }

void SoundLog::Play(const Note& note) {
  WriteStarted();
  Add({note, false});
  inner_.Play(note);
  WriteStarted();
}

void SoundLog::Bell(double at) {
  WriteStarted();
  Add({Note{at, 0, 0}, true});
  inner_.Bell(at);
  WriteStarted();
}

// Sounds mostly come in the order they start; one that starts earlier than
// some already waiting goes before them, after any of its own start time.
void SoundLog::Add(const Pending& sound) {
  // upper_bound puts the new sound after every sound with an equal start, so sounds that start
  // together stay in the order given.
  const auto place = std::upper_bound(pending_.begin(), pending_.end(), sound.sound.start,
                                      [](double start, const Pending& p) { return start < p.sound.start; });
  pending_.insert(place, sound);
}

void SoundLog::WriteStarted() {
  const double now = clock_.Now();
  bool wrote = false;
  while (!pending_.empty() && pending_.front().sound.start <= now) {
    const Pending& sound = pending_.front();
    line_.clear();
    // A note starting at 12.5 with an origin of 10 is logged at 2.5 seconds.
    AppendSeconds(line_, sound.sound.start - origin_);
    if (sound.bell) {
      line_ += " BEEP";
    } else {
      char hertz[24];
      line_ += ' ';
      // The frequency is rounded to whole hertz: 440.4 is written as 440.
      line_.append(hertz, std::to_chars(hertz, hertz + sizeof hertz, std::lround(sound.sound.frequency)).ptr);
      line_ += ' ';
      AppendSeconds(line_, sound.sound.length);
    }
    line_ += '\n';
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    pending_.pop_front();
    wrote = true;
  }
  // LineByLine flushes after each batch of lines. With any other pace, flushing waits for Finish.
  if (wrote && pace_ == LogPace::LineByLine) Flush();
}

void SoundLog::Flush() {
  out_.flush();
  NoteWriteError(out_, writeError_);
}

void SoundLog::Finish() {
  WriteStarted();
  Flush();
}

}  // namespace morglub
