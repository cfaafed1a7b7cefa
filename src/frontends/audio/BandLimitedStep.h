// A unit step as a band-limited signal sees it: the running integral of a
// windowed-sinc low-pass. The square wave's edges are drawn with it, so that
// their harmonics above the audio band do not fold back as harsh aliases.
#pragma once

#include <vector>

namespace morglub {

class BandLimitedStep {
 public:
  // Samples on each side of an edge that it reaches.
  static constexpr int kHalfWidth = 16;
  // Table points per sample.
  static constexpr int kResolution = 64;

  // `cutoff` as a fraction of the sample rate; below one half.
  explicit BandLimitedStep(double cutoff = 0.44);

  // The step `x` samples after the edge: 0 well before it, 1 well after.
  double At(double x) const;
  // What to add to a naively sampled step (0 before the edge, 1 from it on).
  double Residual(double x) const { return At(x) - (x >= 0 ? 1.0 : 0.0); }

 private:
  std::vector<double> table_;  // the step at x = -kHalfWidth + i / kResolution
};

}  // namespace morglub
