// Loading and saving a game: the header values and the object table in one
// game file ("NAME.FIL", or "ARTICAL.FIL" for a fresh game).
#pragma once

#include <cstddef>
#include <string_view>

#include "console/GameFolder.h"
#include "state/LastingState.h"

namespace morglub {

// A game file the game writes is under 2 KB; anything far larger is not one.
inline constexpr std::size_t kMaxGameFileBytes = 64 * 1024;

// Reads the header, the thirty rows and rebuilds the creature slots. All or
// nothing: on any failure (missing, unreadable or damaged file) it throws
// RunTimeFailure and `state` is untouched.
void LoadObjects(const GameFolder& folder, std::string_view name, LastingState& state);

// Writes the header and the thirty rows, replacing any old file at once.
// Throws WriteFailure when the file cannot be written, and RunTimeFailure
// when the state would not load again, so that no unreadable game is ever
// left behind.
void SaveObjects(GameFolder& folder, std::string_view name, const LastingState& state,
                 Durability durability = Durability::Lasting);

// Whether the file is a regular file holding a game file that loads.
bool HoldsGameFile(const GameFolder& folder, std::string_view name);

// Whether `text`, read from `name`, is a game file that loads.
bool IsGameFileText(std::string_view text, std::string_view name);

}  // namespace morglub
