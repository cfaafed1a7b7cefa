/*
 * Reads screen-image files from an ordered list of folders. Find asks FindIgnoringCase of each
 * folder in turn, and the first folder with a match wins; within a folder an exact name beats one
 * differing only in case. Read turns a miss into a RunTimeFailure naming the folders, then loads
 * the whole file.
 */
#include "console/AssetFolder.h"

#include <fstream>
#include <system_error>

#include "console/Capitals.h"
#include "console/RunTimeFailure.h"

namespace morglub {
namespace {

// Looks for `name` in `folder`: the exact name first, then any entry whose
// name differs only in letter case. Empty when there is none.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  const auto exact = folder / name;
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  // An error opening or advancing the listing ends the search of that folder with an empty result,
  // so an unreadable folder is passed over, not thrown on.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (SameIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(error)) return it->path();
  }
  return {};
}

}  // namespace

AssetFolder::AssetFolder(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

std::filesystem::path AssetFolder::Find(const std::string& name) const {
  for (const auto& folder : folders_) {
    if (auto found = FindIgnoringCase(folder, name); !found.empty()) return found;
  }
  return {};
}

AssetFolder::File AssetFolder::Read(const std::string& name) const {
  const auto path = Find(name);
  if (path.empty()) {
    std::string where;
    // Folders "a" and "b" give "a, b".
    for (const auto& folder : folders_) where += (where.empty() ? "" : ", ") + folder.string();
    throw RunTimeFailure("cannot find the picture file " + name + " (looked in " +
                         (where.empty() ? std::string("no folder") : where) + ")");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunTimeFailure("cannot read the picture file " + path.string());
  std::vector<std::uint8_t> bytes;
  char chunk[1 << 14];  // a whole picture file in one go
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  // Reaching the end also fails the stream, so only bad() marks a real read error.
  if (in.bad()) throw RunTimeFailure("cannot read the picture file " + path.string());
  return {path, std::move(bytes)};
}

}  // namespace morglub
