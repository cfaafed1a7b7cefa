// The game folder on disk.
#pragma once

#include <filesystem>

#include "console/GameFolder.h"

namespace morglub {

class DiskFolder : public GameFolder {
 public:
  explicit DiskFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  EntryKind KindOf(std::string_view name) const override;
  std::vector<std::string> List() const override;
  FileRead Read(std::string_view name, std::size_t maxBytes) const override;
  void WriteAtomically(std::string_view name, std::string_view contents, Durability durability) override;
  void Remove(std::string_view name) override;
  bool RenameWithoutReplacing(std::string_view from, std::string_view to) override;
  std::string Describe(std::string_view name) const override;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace morglub
