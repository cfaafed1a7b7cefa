#include "objects/GameFileName.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "console/RunTimeFailure.h"
#include "objects/GameFile.h"
#include "objects/GameFolder.h"

namespace morglub {
namespace {

bool StandsAsTyped(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool HasGameFileExtension(const std::string& name) {
  if (name.size() < kGameFileExtension.size()) return false;
  return SameIgnoringCase(std::string_view(name).substr(name.size() - kGameFileExtension.size()), kGameFileExtension);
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
  if (KindOf(folder / *name) == EntryKind::RegularFile) return folder / *name;
  std::vector<std::filesystem::path> paths;
  try {
    paths = ListFolder(folder);
  } catch (const RunTimeFailure&) {
    return std::nullopt;  // no game to continue; the clean-up tells why the folder cannot be used
  }
  for (const auto& path : paths) {
    if (SameIgnoringCase(path.filename().string(), *name) && KindOf(path) == EntryKind::RegularFile) return path;
  }
  return std::nullopt;
}

int DeleteGameFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> doomed;
  for (const auto& path : ListFolder(folder)) {
    if (HasGameFileExtension(path.filename().string()) && HoldsGameFile(path)) doomed.push_back(path);
  }
  for (const auto& path : doomed) RemoveFile(path);
  return static_cast<int>(doomed.size());
}

}  // namespace morglub
