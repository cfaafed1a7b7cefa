// The game files this run must leave where they are: one it could not find,
// open, read or delete, and one it found damaged. The clean-up at start
// spares them, the player is told of each once, and a damaged one is moved
// aside before a save would replace it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/Capitals.h"

namespace morglub {

enum class KeptBecause {
  NotFound,     // the player's file could not be looked for: whatever stands under his name is spared
  Unreadable,   // it could not be opened or read
  Damaged,      // it was read and is not a game the game can go on with
  Undeletable,  // the clean-up could not delete it
};

struct KeptFile {
  std::string name;
  KeptBecause because = KeptBecause::Unreadable;
  std::string why;  // as the player reads it
  bool told = false;
};

class KeptFiles {
 public:
  // Records `name`; a second record of the same file for the same reason
  // changes nothing.
  void Keep(std::string name, KeptBecause because, std::string why, bool told = false) {
    const bool known = std::any_of(files_.begin(), files_.end(), [&](const KeptFile& file) {
      return file.name == name && file.because == because;
    });
    if (!known) files_.push_back({std::move(name), because, std::move(why), told});
  }

  // Whether `name` is spared, in any letter case: the old file systems knew
  // no case, and a file found under another case is the same game.
  bool Holds(std::string_view name) const { return Find(name) != nullptr; }

  // The first record of `name` for `because`, or null.
  const KeptFile* Find(std::string_view name, std::optional<KeptBecause> because = std::nullopt) const {
    const auto found = std::find_if(files_.begin(), files_.end(), [&](const KeptFile& file) {
      return SameIgnoringCase(file.name, name) && (!because || file.because == *because);
    });
    return found == files_.end() ? nullptr : &*found;
  }

  // Forgets the record of exactly `name` for `because`.
  void Forget(std::string_view name, KeptBecause because) {
    files_.erase(std::remove_if(files_.begin(), files_.end(),
                                [&](const KeptFile& file) { return file.name == name && file.because == because; }),
                 files_.end());
  }

  // The records the player has not yet been told of, marked as told now.
  std::vector<KeptFile> TakeUntold() {
    std::vector<KeptFile> untold;
    for (KeptFile& file : files_) {
      if (file.told) continue;
      untold.push_back(file);
      file.told = true;
    }
    return untold;
  }

 private:
  std::vector<KeptFile> files_;
};

}  // namespace morglub
