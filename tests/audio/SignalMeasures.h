// Measurements on rendered sound: pitch from zero crossings, the sizes of
// sample-to-sample steps, and the power at single frequencies.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace morglub::testing {

using Samples = std::vector<float>;

// Where the signal crosses zero going up (or either way), between samples,
// within [from, to).
inline std::vector<double> Crossings(std::span<const float> s, std::size_t from, std::size_t to, bool risingOnly) {
  std::vector<double> at;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
    const double a = s[i - 1];
    const double b = s[i];
    const bool rising = a < 0 && b >= 0;
    const bool falling = a >= 0 && b < 0;
    if (rising || (!risingOnly && falling)) at.push_back(static_cast<double>(i - 1) + a / (a - b));
  }
  return at;
}

// The mean pitch over [from, to), from the first and last rising crossings.
inline double MeasuredPitch(std::span<const float> s, std::size_t from, std::size_t to, double sampleRate) {
  const auto up = Crossings(s, from, to, true);
  if (up.size() < 2) return 0;
  return sampleRate * static_cast<double>(up.size() - 1) / (up.back() - up.front());
}

// The largest step from one sample to the next within [from, to).
inline double LargestStep(std::span<const float> s, std::size_t from, std::size_t to) {
  double largest = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, s.size()); ++i) {
    largest = std::max(largest, static_cast<double>(std::abs(s[i] - s[i - 1])));
  }
  return largest;
}

inline double Peak(std::span<const float> s) {
  double peak = 0;
  for (const float x : s) peak = std::max(peak, static_cast<double>(std::abs(x)));
  return peak;
}

// Power at `frequency` of `count` samples from `from`, under a four-term
// Blackman-Harris window (sidelobes below -92 dB, so a strong tone does not
// hide a weak one far from it).
inline double PowerAt(std::span<const float> s, std::size_t from, std::size_t count, double frequency,
                      double sampleRate) {
  constexpr double pi = std::numbers::pi;
  std::complex<double> sum = 0;
  const double turn = 2 * pi * frequency / sampleRate;
  for (std::size_t n = 0; n < count; ++n) {
    const double x = 2 * pi * static_cast<double>(n) / static_cast<double>(count - 1);
    const double window = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    sum += static_cast<double>(s[from + n]) * window * std::polar(1.0, -turn * static_cast<double>(n));
  }
  return std::norm(sum);
}

// The energy that harmonics above the Nyquist frequency fold back into the
// audio band, against the fundamental's, in dB. A square wave has odd
// harmonics only; folded ones that land near a true harmonic are skipped.
inline double AliasLevelDb(std::span<const float> s, std::size_t from, std::size_t count, double pitch,
                           double sampleRate) {
  const double nyquist = sampleRate / 2;
  const double guard = 50;  // Hz around the true harmonics and the band's ends
  const auto nearTrueHarmonic = [&](double f) {
    for (int k = 1; k * pitch < nyquist; k += 2) {
      if (std::abs(f - k * pitch) < guard) return true;
    }
    return f < guard || f > nyquist - guard;
  };
  const double fundamental = PowerAt(s, from, count, pitch, sampleRate);
  double folded = 0;
  for (int k = 1; k < 200; k += 2) {
    const double harmonic = k * pitch;
    if (harmonic < nyquist) continue;
    double f = std::fmod(harmonic, sampleRate);
    if (f > nyquist) f = sampleRate - f;
    if (!nearTrueHarmonic(f)) folded += PowerAt(s, from, count, f, sampleRate);
  }
  return 10 * std::log10(folded / fundamental);
}

// A square wave sampled without any care: what the synthesiser must beat.
inline Samples NaiveSquare(double pitch, std::size_t count, double sampleRate, double level) {
  Samples s(count);
  for (std::size_t n = 0; n < count; ++n) {
    const double phase = std::fmod(pitch * static_cast<double>(n) / sampleRate, 1.0);
    s[n] = static_cast<float>(phase < 0.5 ? level : -level);
  }
  return s;
}

}  // namespace morglub::testing
