// Where the game's screen-image files are found: a list of folders searched in
// order, each file found whatever the letter case of its name on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace morglub {

class AssetFolder {
 public:
  explicit AssetFolder(std::vector<std::filesystem::path> folders);

  struct File {
    std::filesystem::path path;  // where it was found
    std::vector<std::uint8_t> bytes;
  };

  // The whole file; throws RunTimeFailure naming the file and the folders
  // searched when it is missing or unreadable.
  File Read(const std::string& name) const;

  // The path of the file, or an empty path when no folder has it.
  std::filesystem::path Find(const std::string& name) const;


 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace morglub
