// A game folder held in memory, for tests of what the game does with its
// files: every file is a regular file, and writes can be made to fail.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "console/GameFolder.h"
#include "console/RunTimeFailure.h"

namespace morglub::testing {

class MemoryFolder : public GameFolder {
 public:
  EntryKind KindOf(std::string_view name) const override {
    return files.contains(std::string(name)) ? EntryKind::RegularFile : EntryKind::Missing;
  }
  std::vector<std::string> List() const override {
    std::vector<std::string> names;
    for (const auto& [name, text] : files) names.push_back(name);
    return names;
  }
  FileRead Read(std::string_view name, std::size_t maxBytes) const override {
    const auto file = files.find(std::string(name));
    if (file == files.end()) return {};
    if (file->second.size() > maxBytes) return {FileRead::Outcome::TooLong, {}};
    return {FileRead::Outcome::Read, file->second};
  }
  void WriteAtomically(std::string_view name, std::string_view contents, Durability) override {
    if (writeFailure) throw WriteFailure("cannot write the file " + std::string(name), *writeFailure);
    files[std::string(name)] = contents;
  }
  void Remove(std::string_view name) override { files.erase(std::string(name)); }
  std::string Describe(std::string_view name) const override { return "memory/" + std::string(name); }

  std::map<std::string, std::string> files;
  std::optional<std::string> writeFailure;  // why every write fails, or none
};

}  // namespace morglub::testing
