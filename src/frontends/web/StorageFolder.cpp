#include "frontends/web/StorageFolder.h"

#include "console/RunTimeFailure.h"
#include "frontends/web/PageHost.h"

namespace morglub {

// The storage holds nothing but files: no links, devices or folders.
EntryKind StorageFolder::KindOf(std::string_view name) const {
  return page::StoredFile(name) ? EntryKind::RegularFile : EntryKind::Missing;
}

std::vector<std::string> StorageFolder::List() const { return page::StoredNames(); }

FileRead StorageFolder::Read(std::string_view name, std::size_t maxBytes) const {
  auto contents = page::StoredFile(name);
  if (!contents) return {FileRead::Outcome::Unreadable, {}};
  if (contents->size() > maxBytes) return {FileRead::Outcome::TooLong, {}};
  return {FileRead::Outcome::Read, std::move(*contents)};
}

// Every write to the storage is lasting once the call returns.
void StorageFolder::WriteAtomically(std::string_view name, std::string_view contents, Durability) {
  if (!page::Store(name, contents)) {
    throw WriteFailure("cannot write " + Describe(name) + ": " + kStorageFullReason, kStorageFullReason);
  }
}

void StorageFolder::Remove(std::string_view name) { page::Unstore(name); }

bool StorageFolder::RenameWithoutReplacing(std::string_view from, std::string_view to) {
  if (KindOf(to) != EntryKind::Missing) return false;
  constexpr std::size_t kMostBytes = 1 << 20;  // far more than any file the game writes
  const FileRead file = Read(from, kMostBytes);
  if (file.outcome != FileRead::Outcome::Read) {
    throw RunTimeFailure("cannot rename " + Describe(from) + ": it cannot be read");
  }
  WriteAtomically(to, file.text, Durability::Lasting);
  Remove(from);
  return true;
}

std::string StorageFolder::Describe(std::string_view name) const { return std::string(name) + " in the browser's storage"; }

}  // namespace morglub
