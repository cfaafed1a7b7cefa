// Writing a file so that it is either all old or all new, even when the
// machine stops half-way: the text goes to a fresh file beside it, reaches the
// disk (unless it is scratch), and only then takes the old file's name.
#pragma once

#include <filesystem>
#include <string_view>

#include "console/GameFolder.h"

namespace morglub {

// The temporary file of a write to "NAME" is ".NAME." and this many letters
// or digits.
inline constexpr std::size_t kTemporarySuffixLength = 6;

// Throws WriteFailure when the file cannot be created, written or renamed;
// then no temporary file is left behind and the old file is unchanged.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         Durability durability = Durability::Lasting);

}  // namespace morglub
