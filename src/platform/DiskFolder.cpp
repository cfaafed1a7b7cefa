#include "platform/DiskFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "console/RunTimeFailure.h"
#include "platform/AtomicFile.h"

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

// ".NAME.FIL.lock": hidden, and not ending in ".FIL", so it is never taken for
// a game file.
std::string LockFileName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "." + upper + ".lock";
}

// The file a temporary file was to become, when `name` is one of ours:
// ".NAME.FIL.XXXXXX" with six letters or digits.
std::optional<std::string> TemporaryFileOf(const std::string& name) {
  constexpr std::size_t kSuffix = 1 + kTemporarySuffixLength;  // ".XXXXXX"
  constexpr std::string_view kExtension = ".FIL";
  if (name.size() < 1 + kExtension.size() + 1 + kSuffix || name.front() != '.') return std::nullopt;
  const std::string target = name.substr(1, name.size() - 1 - kSuffix);
  const std::string suffix = name.substr(name.size() - kSuffix);
  if (suffix.front() != '.' || !std::all_of(suffix.begin() + 1, suffix.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
      })) {
    return std::nullopt;
  }
  const std::string ending = target.substr(target.size() - kExtension.size());
  if (!std::equal(ending.begin(), ending.end(), kExtension.begin(), kExtension.end(),
                  [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; })) {
    return std::nullopt;
  }
  return target;
}

EntryKind KindAt(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
  return S_ISREG(info.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

}  // namespace


EntryKind DiskFolder::KindOf(std::string_view name) const { return KindAt(folder_ / name); }

std::vector<std::string> DiskFolder::List() const {
  std::error_code error;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  if (error) throw RunTimeFailure("cannot list the game folder " + folder_.string() + ": " + error.message());
  return names;
}

FileRead DiskFolder::Read(std::string_view name, std::size_t maxBytes) const {
  const std::filesystem::path file = folder_ / name;
  // A device is never even opened: opening some has effects of its own.
  if (KindAt(file) != EntryKind::RegularFile) return {};
  const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) {
    return {errno == ELOOP || errno == ENOENT ? FileRead::Outcome::NotARegularFile : FileRead::Outcome::Unreadable, {}};
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return {FileRead::Outcome::Unreadable, {}};
  if (!S_ISREG(info.st_mode)) return {};  // swapped in after the look above
  FileRead read{FileRead::Outcome::Read, std::string(maxBytes + 1, '\0')};
  std::size_t got = 0;
  while (got < read.text.size()) {
    const ssize_t n = ::read(fd.Get(), read.text.data() + got, read.text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {FileRead::Outcome::Unreadable, {}};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) return {FileRead::Outcome::TooLong, {}};
  read.text.resize(got);
  return read;
}

void DiskFolder::WriteAtomically(std::string_view name, std::string_view contents, Durability durability) {
  WriteFileAtomically(folder_ / name, contents, durability);
}

void DiskFolder::Remove(std::string_view name) {
  const std::filesystem::path file = folder_ / name;
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
    throw RunTimeFailure("cannot delete the game file " + file.string() + ": " + std::strerror(errno));
  }
}

bool DiskFolder::RenameWithoutReplacing(std::string_view from, std::string_view to) {
  const std::filesystem::path source = folder_ / from;
  const std::filesystem::path target = folder_ / to;
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // A file system that cannot rename without replacing: a second name
    // that cannot be taken if it exists, then the first name goes.
    if (::link(source.c_str(), target.c_str()) == 0) {
      ::unlink(source.c_str());
      return true;
    }
    error = errno;
  }
  if (error == EEXIST) return false;
  throw RunTimeFailure("cannot rename " + source.string() + " to " + target.filename().string() + ": " +
                       std::strerror(error));
}

DiskFolder::~DiskFolder() { LetGoOfName(); }

void DiskFolder::LetGoOfName() {
  if (heldLock_ < 0) return;
  // Removed while still locked: a game that opened it meanwhile finds, once
  // it has the lock, that the name no longer leads to its file, and tries
  // again.
  ::unlink((folder_ / heldLockName_).c_str());
  ::close(heldLock_);
  heldLock_ = -1;
}

bool DiskFolder::HoldName(std::string_view name) {
  // An advisory lock on a hidden lock file of the name in capitals: the
  // kernel lets go of it when the process ends, so a crash leaves no stale
  // lock (only the file, which the next game locks again).
  const std::string lockName = LockFileName(name);
  if (heldLock_ >= 0 && lockName == heldLockName_) return true;
  const std::filesystem::path lockFile = folder_ / lockName;
  for (;;) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return true;  // a folder that cannot be written cannot be saved into either
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error != EWOULDBLOCK;
    }
    struct stat locked {};
    struct stat named {};
    if (::fstat(fd, &locked) == 0 && ::lstat(lockFile.c_str(), &named) == 0 && locked.st_ino == named.st_ino &&
        locked.st_dev == named.st_dev) {
      LetGoOfName();
      heldLock_ = fd;
      heldLockName_ = lockName;
      return true;
    }
    ::close(fd);  // its holder removed it as we opened it: take the new one
  }
}

void DiskFolder::RemoveAbandonedTemporaryFiles() {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::optional<std::string> savedAs = TemporaryFileOf(name);
    if (!savedAs || HeldElsewhere(*savedAs) || KindAt(it->path()) != EntryKind::RegularFile) continue;
    ::unlink(it->path().c_str());
  }
}

bool DiskFolder::HeldElsewhere(std::string_view name) const {
  const std::string lockName = LockFileName(name);
  if (heldLock_ >= 0 && lockName == heldLockName_) return false;  // ours
  const std::filesystem::path lockFile = folder_ / lockName;
  const Descriptor fd(::open(lockFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) return false;
  // A lock taken here for a moment shows that nobody else holds it; closing
  // the descriptor lets go of it again.
  return ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

std::string DiskFolder::Describe(std::string_view name) const { return (folder_ / name).string(); }

}  // namespace morglub
