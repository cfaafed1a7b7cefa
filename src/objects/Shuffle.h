// The new-game shuffle: each loose object goes to a free hiding place and
// each wandering creature to a free room, so that no two games are laid out
// alike (at most 60 layouts, one for each seconds value that seeds it).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "console/GameFolder.h"
#include "state/LastingState.h"
#include "state/Random.h"

namespace morglub {

inline constexpr std::string_view kStartingGameFileName = "ARTICAL.FIL";

// The built-in table with its "M" creatures and "X" objects placed, in table
// order, with draws in [0, 1) from `nextFraction`.
ObjectTable ShuffledObjectTable(const std::function<double()>& nextFraction);

// Seeds `random` with `seconds` (0..59, the clock's seconds), shuffles, and
// writes the starting game to "ARTICAL.FIL" in `folder`, unless something
// there of that name is not a game file of ours: that is left alone, and so
// is a file that cannot be written. Returns the starting state just as
// loading that file gives it. Throws std::out_of_range for seconds outside
// 0..59.
LastingState ShuffleObjects(Random& random, int seconds, GameFolder& folder);

}  // namespace morglub
