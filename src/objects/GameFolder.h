// Every real file-system call on the game folder's files, save the atomic
// write: what stands under a name, the folder's list, reading a file, and
// removing one. A game file is a regular file in the folder itself; links,
// FIFOs and devices are never followed, read or removed as game files.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace morglub {

enum class EntryKind { Missing, RegularFile, Other };

// What stands under `path`, a link taken as itself (Other), never followed.
EntryKind KindOf(const std::filesystem::path& path);

// Everything in `folder`. Throws RunTimeFailure when it cannot be listed.
std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);

struct FileRead {
  enum class Outcome { Read, NotARegularFile, Unreadable, TooLong };
  Outcome outcome = Outcome::NotARegularFile;
  std::string text;
};

// The text of a regular file of at most `maxBytes`. The file is opened once,
// never through a link and never waiting on a FIFO or device, and read from
// that one descriptor, so what is read is the regular file that was checked.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Throws RunTimeFailure when the file cannot be removed.
void RemoveFile(const std::filesystem::path& file);

}  // namespace morglub
