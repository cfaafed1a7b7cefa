/*
 * Picks the folder for game files from XDG_DATA_HOME, else HOME, each taken only when absolute,
 * and creates it along with any missing parent folders.
 */
#include "platform/DataFolder.h"

#include <system_error>

#include "console/RunTimeFailure.h"

namespace morglub {

std::optional<std::filesystem::path> DefaultGameFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "morglub";
  }
  // This is also reached when XDG_DATA_HOME is set but relative. A relative or unset HOME then
  // gives none.
  if (home != nullptr && std::filesystem::path(home).is_absolute()) {
    return std::filesystem::path(home) / ".local" / "share" / "morglub";
  }
  return std::nullopt;
}

void MakeGameFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) throw RunTimeFailure("cannot make the game folder " + folder.string() + ": " + error.message());
}

}  // namespace morglub
