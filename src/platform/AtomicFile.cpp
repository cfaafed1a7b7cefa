#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/RunTimeFailure.h"

namespace morglub {
namespace {

constexpr mode_t kFileMode = 0644;

[[noreturn]] void Fail(const std::filesystem::path& file, const char* doing, int error) {
  throw WriteFailure("cannot " + std::string(doing) + " the file " + file.string() + ": " + std::strerror(error),
                     std::strerror(error));
}

// Closes and removes the temporary file unless the rename has claimed it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& beside) {
    // A hidden name that does not end in ".FIL", so that an interrupted save
    // never looks like a game file.
    const std::filesystem::path folder = beside.has_parent_path() ? beside.parent_path() : ".";
    std::string pattern =
        (folder / ("." + beside.filename().string() + "." + std::string(kTemporarySuffixLength, 'X'))).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) Fail(beside, "create a temporary file for", errno);
    path_ = name.data();
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  int Descriptor() const { return fd_; }
  const std::string& Path() const { return path_; }
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  void Release() { path_.clear(); }

 private:
  int fd_ = -1;
  std::string path_;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(file, "write", errno);
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the new name itself last; a folder that cannot be synced is no
// reason to fail a save that has already taken place.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, Durability durability) {
  const bool lasting = durability == Durability::Lasting;
  TemporaryFile temporary(file);
  if (::fchmod(temporary.Descriptor(), kFileMode) != 0) Fail(file, "set the mode of", errno);
  WriteAll(temporary.Descriptor(), contents, file);
  if (lasting && ::fsync(temporary.Descriptor()) != 0) Fail(file, "flush", errno);
  if (temporary.Close() != 0) Fail(file, "close", errno);
  if (::rename(temporary.Path().c_str(), file.c_str()) != 0) Fail(file, "replace", errno);
  temporary.Release();
  if (lasting) SyncFolder(file);
}

}  // namespace morglub
