// The game's one source of chance. Seeded once, so that the same seed and the
// same keys always give the same game.
#pragma once

#include <cstdint>
#include <random>

namespace morglub {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform draw from [0, 1).
  double Next() { return static_cast<double>(engine_()) / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace morglub
