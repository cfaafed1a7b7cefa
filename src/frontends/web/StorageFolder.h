// The game folder of the page: the game files kept in the browser's storage
// (web/page.js keeps them in localStorage, one entry per file). A write
// replaces the whole entry at once, so a file is always all old or all new;
// a full quota is a failed write, told like a full disk.
#pragma once

#include "console/GameFolder.h"

namespace morglub {

// What the player reads when the browser refuses to keep a file (it fits the
// message line).
inline constexpr const char* kStorageFullReason = "The browser's storage is full";

class StorageFolder : public GameFolder {
 public:
  EntryKind KindOf(std::string_view name) const override;
  std::vector<std::string> List() const override;
  FileRead Read(std::string_view name, std::size_t maxBytes) const override;
  void WriteAtomically(std::string_view name, std::string_view contents, Durability durability) override;
  void Remove(std::string_view name) override;
  bool RenameWithoutReplacing(std::string_view from, std::string_view to) override;
  // The page runs one game; its files are written whole, never half-way.
  bool HoldName(std::string_view) override { return true; }
  bool HeldElsewhere(std::string_view) const override { return false; }
  void RemoveAbandonedTemporaryFiles() override {}
  std::string Describe(std::string_view name) const override;
};

}  // namespace morglub
