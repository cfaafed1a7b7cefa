// The game folder on disk.
#pragma once

#include <filesystem>

#include "console/GameFolder.h"

namespace morglub {

// Implements GameFolder on the directory given at construction, and can hold one name at a time
// through heldLock_ and heldLockName_.
class DiskFolder : public GameFolder {
 public:
  explicit DiskFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~DiskFolder() override;
  // Copying is deleted so that the lock kept in heldLock_ is never shared by two objects.
  DiskFolder(const DiskFolder&) = delete;
  DiskFolder& operator=(const DiskFolder&) = delete;

  EntryKind KindOf(std::string_view name) const override;
  std::vector<std::string> List() const override;
  FileRead Read(std::string_view name, std::size_t maxBytes) const override;
  void WriteAtomically(std::string_view name, std::string_view contents, Durability durability) override;
  void Remove(std::string_view name) override;
  bool RenameWithoutReplacing(std::string_view from, std::string_view to) override;
  bool HoldName(std::string_view name) override;
  bool HeldElsewhere(std::string_view name) const override;
  void RemoveAbandonedTemporaryFiles() override;
  std::string Describe(std::string_view name) const override;

  const std::filesystem::path& Path() const { return folder_; }

 private:
  void LetGoOfName();

  std::filesystem::path folder_;
  // Holds -1 while no name is held.
  int heldLock_ = -1;       // the lock file of the name held, locked
  std::string heldLockName_;
};

}  // namespace morglub
