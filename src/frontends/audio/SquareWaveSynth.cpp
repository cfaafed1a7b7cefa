#include "frontends/audio/SquareWaveSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morglub {
namespace {

// A raised-cosine ramp: it leaves and reaches its ends without a corner.
double Shape(double gain) { return 0.5 - 0.5 * std::cos(std::numbers::pi * gain); }

}  // namespace

SquareWaveSynth::SquareWaveSynth(const Settings& settings)
    : settings_(settings),
      fadeSamples_(std::max<std::int64_t>(1, std::llround(settings.fadeSeconds * settings.sampleRate))),
      bridgeSamples_(std::llround(settings.bridgeSeconds * settings.sampleRate)),
      // Above this the band-limited edges would reach into each other.
      highestPitch_(0.45 * settings.sampleRate),
      ring_(kRingSize, 0.0f) {}

void SquareWaveSynth::Add(SynthNote note) {
  if (note.length <= 0 || !(note.frequency > 0) || note.frequency >= highestPitch_) return;
  note.start = std::max(note.start, drawn_);
  // The game starts a tone when the one before has ended by its clock; a
  // clock that wakes a little late must not put a gap between the two.
  if (lastEnd_ && *lastEnd_ >= drawn_) {
    const std::int64_t gap = note.start - *lastEnd_;
    if (gap > 0 && gap <= bridgeSamples_) {
      note.start = *lastEnd_;
      note.length += gap;
    }
  }
  const auto later = std::upper_bound(waiting_.begin(), waiting_.end(), note.start,
                                      [](std::int64_t start, const SynthNote& other) { return start < other.start; });
  waiting_.insert(later, note);
  lastEnd_ = std::max(lastEnd_.value_or(note.start), note.start + note.length);
}

void SquareWaveSynth::Render(std::span<float> out) {
  for (float& sample : out) {
    while (drawn_ <= position_ + kLookAhead) DrawNextSample();
    float& slot = ring_[static_cast<std::size_t>(position_) % kRingSize];
    sample = slot;
    slot = 0;
    ++position_;
  }
}

void SquareWaveSynth::TakeNotesDueAt(std::int64_t sample) {
  while (!waiting_.empty() && waiting_.front().start <= sample) {
    const SynthNote note = waiting_.front();
    waiting_.pop_front();
    if (note.start + note.length <= sample) continue;
    // From silence every tone begins at the start of its high half; one that
    // follows another carries on the phase, as the timer chip does when it is
    // given a new divisor.
    if (gain_ == 0) phase_ = 0;
    sounding_ = Sounding{note.start + note.length, note.frequency / settings_.sampleRate};
  }
}

void SquareWaveSynth::DrawNextSample() {
  const std::int64_t sample = drawn_++;
  if (sounding_ && sample >= sounding_->end) sounding_.reset();
  const bool wasSilent = gain_ == 0;
  TakeNotesDueAt(sample);

  const double ramp = 1.0 / static_cast<double>(fadeSamples_);
  if (!sounding_) {
    gain_ = std::max(gain_ - ramp, 0.0);
    return;
  }
  // Fade out only where silence follows: the last fadeSamples_ of the note.
  const bool followed = !waiting_.empty() && waiting_.front().start <= sounding_->end;
  const double cap = followed ? 1.0 : static_cast<double>(sounding_->end - sample) * ramp;
  gain_ = std::min({gain_ + ramp, 1.0, cap});
  const double height = settings_.level * Shape(gain_);

  if (!wasSilent) {
    const double step = sounding_->phaseStep;
    double next = phase_ + step;
    if (phase_ < 0.5 && next >= 0.5) AddEdge(static_cast<double>(sample) - (next - 0.5) / step, -2 * height);
    if (next >= 1.0) {
      next -= 1.0;
      AddEdge(static_cast<double>(sample) - next / step, 2 * height);
    }
    phase_ = next;
  }
  ring_[static_cast<std::size_t>(sample) % kRingSize] += static_cast<float>(phase_ < 0.5 ? height : -height);
}

void SquareWaveSynth::AddEdge(double at, double height) {
  // The naive samples jump at `at`; the band-limited step replaces that jump
  // with a smooth one spread over kLookAhead samples either side.
  const auto first = std::max(position_, static_cast<std::int64_t>(std::floor(at)) - kLookAhead + 1);
  const auto last = static_cast<std::int64_t>(std::floor(at)) + kLookAhead;
  for (std::int64_t k = first; k <= last; ++k) {
    ring_[static_cast<std::size_t>(k) % kRingSize] +=
        static_cast<float>(height * step_.Residual(static_cast<double>(k) - at));
  }
}

}  // namespace morglub
