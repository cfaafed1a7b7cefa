/*
 * Does the file-system calls on paths. An entry is classified with lstat, so links are never
 * followed. A folder is listed whole, or the call throws. A regular file is read only after it is
 * checked twice, first by name and then through the opened descriptor. A file is removed with
 * missing counted as done.
 */
#include "objects/GameFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "console/RunTimeFailure.h"

namespace morglub {
namespace {

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

EntryKind KindOf(const std::filesystem::path& path) {
  struct stat info {};
  // Any failure other than a missing entry, such as a denied permission, gives Other.
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
  return S_ISREG(info.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> paths;
  // Iteration stops at the first error, and a list that was partly built is then dropped by the
  // throw.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    paths.push_back(it->path());
  }
  if (error) throw RunTimeFailure("cannot list the game folder " + folder.string() + ": " + error.message());
  return paths;
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // A device is never even opened: opening some has effects of its own.
  if (KindOf(file) != EntryKind::RegularFile) return {};
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  // ELOOP comes from O_NOFOLLOW meeting a link put in place after the lstat; ENOENT means the file
  // has vanished. Both count as not regular.
  if (fd.Get() < 0) return {errno == ELOOP || errno == ENOENT ? FileRead::Outcome::NotARegularFile
                                                                : FileRead::Outcome::Unreadable};
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return {FileRead::Outcome::Unreadable};
  if (!S_ISREG(info.st_mode)) return {};  // swapped in after the look above
  // The buffer holds one byte more than allowed. With maxBytes 100, a file of 101 bytes fills it
  // and is TooLong, while a file of 100 bytes stops at end of file and is Read.
  FileRead read{FileRead::Outcome::Read, std::string(maxBytes + 1, '\0')};
  std::size_t got = 0;
  while (got < read.text.size()) {
    const ssize_t n = ::read(fd.Get(), read.text.data() + got, read.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {FileRead::Outcome::Unreadable};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) return {FileRead::Outcome::TooLong};
  read.text.resize(got);
  return read;
}

void RemoveFile(const std::filesystem::path& file) {
  // A file that is already gone counts as removed.
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    throw RunTimeFailure("cannot delete the game file " + file.string() + ": " + std::strerror(errno));
  }
}

}  // namespace morglub
