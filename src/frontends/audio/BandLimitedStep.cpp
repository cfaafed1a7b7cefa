#include "frontends/audio/BandLimitedStep.h"

#include <cmath>
#include <numbers>

namespace morglub {
namespace {

// The low-pass kernel: a sinc at the cutoff under a Blackman window that
// closes at kHalfWidth samples.
double Kernel(double t, double cutoff) {
  constexpr double pi = std::numbers::pi;
  const double half = BandLimitedStep::kHalfWidth;
  if (std::abs(t) >= half) return 0;
  const double sinc = t == 0 ? 1.0 : std::sin(2 * pi * cutoff * t) / (2 * pi * cutoff * t);
  const double window = 0.42 + 0.5 * std::cos(pi * t / half) + 0.08 * std::cos(2 * pi * t / half);
  return 2 * cutoff * sinc * window;
}

}  // namespace

BandLimitedStep::BandLimitedStep(double cutoff) {
  constexpr int kPoints = 2 * kHalfWidth * kResolution + 1;
  constexpr int kSubSteps = 8;  // Simpson's rule within each table step
  constexpr double kStep = 1.0 / kResolution;
  table_.resize(kPoints);
  double integral = 0;
  table_[0] = 0;
  for (int i = 1; i < kPoints; ++i) {
    const double from = -kHalfWidth + (i - 1) * kStep;
    const double h = kStep / kSubSteps;
    double sum = 0;
    for (int s = 0; s < kSubSteps; ++s) {
      const double a = from + s * h;
      sum += h / 6 * (Kernel(a, cutoff) + 4 * Kernel(a + h / 2, cutoff) + Kernel(a + h, cutoff));
    }
    integral += sum;
    table_[i] = integral;
  }
  // The truncated kernel does not integrate to exactly one; the step must
  // still end at one.
  for (double& value : table_) value /= integral;
}

double BandLimitedStep::At(double x) const {
  const double position = (x + kHalfWidth) * kResolution;
  if (position <= 0) return 0;
  if (position >= static_cast<double>(table_.size() - 1)) return 1;
  const auto index = static_cast<std::size_t>(position);
  const double fraction = position - static_cast<double>(index);
  return table_[index] + (table_[index + 1] - table_[index]) * fraction;
}

}  // namespace morglub
