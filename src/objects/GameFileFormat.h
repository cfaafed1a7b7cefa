// The text of a game file: a header line of seven values and thirty lines of
// object rows, fields separated by commas, texts in double quotes, lines ended
// by CR LF. Reading is strict: anything the game could not have written, or
// that would put a thing outside its room, is refused as damage.
#pragma once

#include <array>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/RunTimeFailure.h"
#include "state/LastingState.h"

namespace morglub {

// A game file that cannot be used: which file, at which line (0 for the
// file as a whole), and what is wrong there.
class DamagedGameFile : public RunTimeFailure {
 public:
  DamagedGameFile(std::string fileName, int line, std::string problem);
  const std::string& FileName() const { return fileName_; }
  int Line() const { return line_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string fileName_;
  int line_;
  std::string problem_;
};

inline constexpr int kGameFileLines = 1 + kObjectCount;
// The longest text a game file may hold; the game's own are at most 22.
inline constexpr std::size_t kMaxTextLength = 40;
// Everything from this byte on is ignored, as the old file system wrote it.
inline constexpr char kEndOfFileByte = 26;

struct GameFileContents {
  GameHeader header;
  ObjectTable objects;
};

std::string FormatGameFile(const GameHeader& header, const ObjectTable& objects);

// A Location as a game file writes it: a room's code, "MAN" carried, "D" used
// up, "U1" gone to the U-world, " " nowhere; none for any other text.
std::optional<Location> LocationFromText(std::string_view text);
std::string LocationText(const Location& location);

// `fileName` only names the file in the failure message. Throws RunTimeFailure
// ("the game file NAME is damaged: line N: reason") on any damage.
GameFileContents ParseGameFile(std::string_view text, std::string_view fileName);

// The room of each creature row (HomeRoom equal to Location) in table order,
// none for a dead one other than the MONSTER of "G3". Slots after the last
// creature keep what they held. A table never has more than ten creatures;
// any beyond the tenth would be ignored.
void RebuildCreatureSlots(const ObjectTable& objects, CreatureSlots& slots);

}  // namespace morglub
