#include "objects/GameFileName.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "console/AssetFolder.h"
#include "console/RunTimeFailure.h"
#include "objects/GameFile.h"

namespace morglub {
namespace {

bool StandsAsTyped(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool HasGameFileExtension(const std::string& name) {
  if (name.size() < kGameFileExtension.size()) return false;
  const std::string_view tail = std::string_view(name).substr(name.size() - kGameFileExtension.size());
  return std::equal(tail.begin(), tail.end(), kGameFileExtension.begin(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

}  // namespace

std::optional<std::string> GameFileName(std::string_view playerName) {
  if (playerName.empty()) return std::nullopt;
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string name;
  for (char c : playerName.substr(0, kFileNameLength)) {
    const auto byte = static_cast<unsigned char>(c);
    if (StandsAsTyped(byte)) {
      name += c;
    } else {
      name += '_';
      name += kHexDigits[byte >> 4];
      name += kHexDigits[byte & 0x0F];
    }
  }
  return name + std::string(kGameFileExtension);
}

std::optional<std::filesystem::path> GameFilePath(const std::filesystem::path& folder, std::string_view playerName) {
  const std::optional<std::string> name = GameFileName(playerName);
  if (!name) return std::nullopt;
  return folder / *name;
}

std::optional<std::filesystem::path> FindGameFile(const std::filesystem::path& folder, std::string_view playerName) {
  const std::optional<std::string> name = GameFileName(playerName);
  if (!name) return std::nullopt;
  std::filesystem::path found = FindIgnoringCase(folder, *name);
  if (found.empty()) return std::nullopt;
  return found;
}

int DeleteGameFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> doomed;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (HasGameFileExtension(path.filename().string()) && HoldsGameFile(path)) doomed.push_back(path);
  }
  if (error) throw RunTimeFailure("cannot list the game folder " + folder.string() + ": " + error.message());
  for (const auto& path : doomed) {
    if (!std::filesystem::remove(path, error) && error) {
      throw RunTimeFailure("cannot delete the game file " + path.string() + ": " + error.message());
    }
  }
  return static_cast<int>(doomed.size());
}

}  // namespace morglub
