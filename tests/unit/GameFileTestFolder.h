// A fresh, empty folder for one test, removed with everything in it when the
// test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/DiskFolder.h"

namespace morglub::testing {

class TestFolder {
 public:
  TestFolder() {
    // mkdtemp overwrites the trailing six X's in this string with unique characters and creates
    // the folder, so the string must stay writable and keep them at its end.
    std::string pattern = (std::filesystem::temp_directory_path() / "morglub-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a test folder");
    // path_ is set first so that disk_ is then built on a folder that already exists.
    path_ = pattern;
    disk_.emplace(path_);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  // The error_code overload keeps the destructor from throwing, and a folder that cannot be
  // removed is left behind.
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  // The folder as the game sees it.
  DiskFolder& Disk() { return *disk_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view contents) const {
    std::ofstream out(path_ / name, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }

  std::string Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The names of everything in the folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    // Only the folder's top level is listed, and the set returns the names sorted.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }

 private:
  std::filesystem::path path_;
  // Held in an optional so that it can be built only after the folder is made.
  std::optional<DiskFolder> disk_;
};

}  // namespace morglub::testing
