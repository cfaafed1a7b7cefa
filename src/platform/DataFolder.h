// Where the game keeps its files unless told otherwise: the user's own data
// folder, as desktop systems agree to name it.
#pragma once

#include <filesystem>
#include <optional>

namespace morglub {

// $XDG_DATA_HOME/morglub when that is an absolute path, else
// $HOME/.local/share/morglub; none when neither can be known. Pass the two
// variables' values (nullptr when unset).
std::optional<std::filesystem::path> DefaultGameFolder(const char* xdgDataHome, const char* home);

// Makes the folder (and those above it) when it is not there yet. Throws
// RunTimeFailure when it cannot be made.
void MakeGameFolder(const std::filesystem::path& folder);

}  // namespace morglub
