// A game folder held in memory, for tests of what the game does with its
// files: every file is a regular file, and writes, looks, reads, listings and
// deletions can be made to fail.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "console/GameFolder.h"
#include "console/RunTimeFailure.h"

namespace morglub::testing {

class MemoryFolder : public GameFolder {
 public:
  // How often an operation fails from now on: a number of times, or always.
  static constexpr int kAlways = -1;
  struct Faults {
    int list = 0;
    std::map<std::string, int> open;    // opening the file fails
    std::map<std::string, int> read;    // reading it fails
    std::map<std::string, int> remove;  // deleting it fails
    std::map<std::string, int> write;   // writing it fails, for want of space
  };

  EntryKind KindOf(std::string_view name) const override {
    return files.contains(std::string(name)) ? EntryKind::RegularFile : EntryKind::Missing;
  }
  std::vector<std::string> List() const override {
    if (Fails(faults.list)) throw RunTimeFailure("cannot list the game folder memory: Input/output error");
    std::vector<std::string> names;
    for (const auto& [name, text] : files) names.push_back(name);
    return names;
  }
  FileRead Read(std::string_view name, std::size_t maxBytes) const override {
    if (Fails(faults.open, name)) return {};
    if (Fails(faults.read, name)) return {FileRead::Outcome::Unreadable, {}};
    const auto file = files.find(std::string(name));
    if (file == files.end()) return {};
    if (file->second.size() > maxBytes) return {FileRead::Outcome::TooLong, {}};
    return {FileRead::Outcome::Read, file->second};
  }
  void WriteAtomically(std::string_view name, std::string_view contents, Durability) override {
    if (writeFailure) throw WriteFailure("cannot write the file " + std::string(name), *writeFailure);
    if (Fails(faults.write, name)) throw WriteFailure("cannot write the file " + std::string(name), "No space left on device");
    files[std::string(name)] = contents;
  }
  void Remove(std::string_view name) override {
    if (Fails(faults.remove, name)) throw RunTimeFailure("cannot delete the game file memory/" + std::string(name));
    files.erase(std::string(name));
  }
  bool RenameWithoutReplacing(std::string_view from, std::string_view to) override {
    const auto file = files.find(std::string(from));
    if (file == files.end()) throw RunTimeFailure("cannot rename memory/" + std::string(from) + ": no such file");
    if (files.contains(std::string(to))) return false;
    files[std::string(to)] = file->second;
    files.erase(std::string(from));
    return true;
  }
  bool HoldName(std::string_view name) override { return !heldElsewhere.contains(std::string(name)); }
  void RemoveAbandonedTemporaryFiles() override {}
  bool HeldElsewhere(std::string_view name) const override { return heldElsewhere.contains(std::string(name)); }
  std::string Describe(std::string_view name) const override { return "memory/" + std::string(name); }

  std::map<std::string, std::string> files;
  std::optional<std::string> writeFailure;  // why every write fails, or none
  mutable Faults faults;
  std::set<std::string> heldElsewhere;  // names another running game holds

 private:
  static bool Fails(int& count) {
    if (count == 0) return false;
    if (count > 0) --count;
    return true;
  }
  static bool Fails(std::map<std::string, int>& counts, std::string_view name) {
    const auto found = counts.find(std::string(name));
    return found != counts.end() && Fails(found->second);
  }
};

}  // namespace morglub::testing
