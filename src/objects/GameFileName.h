// Where a player's game file lives. The file is named after the first eight
// characters of the first name, followed by ".FIL". Capital letters, small
// letters, digits and "-" stand as typed; every other character becomes "_"
// and its code in two hex digits ("MARY ANN" -> "MARY_20AN.FIL"), so that no
// name can leave the game folder, hide the file or clash with another name.
// As on the old file systems, names that differ only in letter case find the
// same file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/GameFolder.h"
#include "state/KeptFiles.h"

namespace morglub {

inline constexpr std::size_t kFileNameLength = 8;
inline constexpr std::string_view kGameFileExtension = ".FIL";

// The file name for a first name; none for an empty name (the old game made
// that ".FIL", which could never be opened, so such a player always gets a
// new game and nothing is saved).
std::optional<std::string> GameFileName(std::string_view playerName);

// The name of the player's saved game in `folder`: the exact name, else the
// same name in other letter case. None when there is no such regular file (a
// link, FIFO or device of that name is not a game file).
std::optional<std::string> FindGameFile(const GameFolder& folder, std::string_view playerName);

// The clean-up at start: removes every regular file of `folder` whose name
// ends in ".FIL" (any letter case), that it has read whole just now and that
// holds a game file, unless `kept` spares it or another running game holds
// it. Anything else is left alone. A
// ".FIL" file it cannot read or delete goes into `kept`. Returns how many
// files went; throws RunTimeFailure when the folder cannot be listed (then
// nothing has gone).
int DeleteGameFiles(GameFolder& folder, KeptFiles& kept);

}  // namespace morglub
