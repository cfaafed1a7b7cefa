// The game's one source of chance. Seeded once, so that the same seed and the
// same keys always give the same game.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace morglub {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  // A uniform draw from [0, 1).
  double Next() {
    if (!given_.empty()) {
      const double draw = given_.front();
      given_.pop_front();
      return draw;
    }
    return static_cast<double>(engine_()) / 4294967296.0;
  }
  // Lines up a draw for the next call, ahead of the engine: lets a test
  // choose an outcome of chance instead of searching seeds for it.
  void GiveNext(double draw) { given_.push_back(draw); }

 private:
  std::mt19937 engine_;
  std::deque<double> given_;
};

}  // namespace morglub
