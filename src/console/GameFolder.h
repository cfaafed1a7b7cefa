// The folder where game files are kept, as the game sees it: what stands under
// a name, the names it holds, reading a file, writing one at once, removing
// one. The real folder on disk is the platform's; tests may give one in memory.
// A game file is a regular file in the folder itself: links, FIFOs and devices
// are never followed, read or removed as game files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morglub {

enum class EntryKind { Missing, RegularFile, Other };

// A saved game must outlast the machine stopping right after the save; the
// starting layout, written afresh by every new game, need not wait for the
// disk. Either way a file is all old or all new.
enum class Durability { Lasting, Scratch };

struct FileRead {
  enum class Outcome { Read, NotARegularFile, Unreadable, TooLong };
  Outcome outcome = Outcome::NotARegularFile;
  std::string text{};
};

class GameFolder {
 public:
  virtual ~GameFolder() = default;

  // What stands under `name`; a link is taken as itself (Other), never followed.
  virtual EntryKind KindOf(std::string_view name) const = 0;

  // The names of everything in the folder. Throws RunTimeFailure when it
  // cannot be listed.
  virtual std::vector<std::string> List() const = 0;

  // The text of the regular file `name`, if it holds at most `maxBytes`.
  virtual FileRead Read(std::string_view name, std::size_t maxBytes) const = 0;

  // Puts `contents` under `name` so that the file is either all old or all
  // new. Throws WriteFailure when it cannot; then nothing has changed.
  virtual void WriteAtomically(std::string_view name, std::string_view contents, Durability durability) = 0;

  // Throws RunTimeFailure when the file is there and cannot be removed.
  virtual void Remove(std::string_view name) = 0;

  // Gives the file `from` the name `to`, unless something stands under `to`
  // already: then nothing changes and it returns false. Throws
  // RunTimeFailure when it cannot.
  virtual bool RenameWithoutReplacing(std::string_view from, std::string_view to) = 0;

  // Holds the game file `name` (in any letter case) for this run, so that a
  // second game of the same name cannot continue or replace it meanwhile;
  // holding another name lets go of the first. Nothing is left held when
  // the program ends, however it ends. Returns false when another running
  // game holds it; a folder where nothing can be held never refuses.
  virtual bool HoldName(std::string_view name) = 0;

  // Removes what saves stopped half-way (a killed program) left behind, except
  // where a running game may still be writing.
  virtual void RemoveAbandonedTemporaryFiles() = 0;

  // Whether another running game holds the game file `name`.
  virtual bool HeldElsewhere(std::string_view name) const = 0;

  // Where `name` is, as a message names it.
  virtual std::string Describe(std::string_view name) const = 0;
};

}  // namespace morglub
