// Feeds any bytes to the game-file reader. A file that loads must save and
// load again to the same game; a damaged one must be refused, nothing worse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/RunTimeFailure.h"
#include "objects/GameFile.h"
#include "objects/GameFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morglub;
  // The loader never reads more than this; longer files are refused unread.
  if (size > kMaxGameFileBytes) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameFileContents contents;
  try {
    contents = ParseGameFile(text, "FUZZ.FIL");
  } catch (const RunTimeFailure&) {
    return 0;
  }
  CreatureSlots slots;
  RebuildCreatureSlots(contents.objects, slots);
  const std::string saved = FormatGameFile(contents.header, contents.objects);
  const GameFileContents again = ParseGameFile(saved, "FUZZ.FIL");  // throws (and so fails) if it does not load
  if (FormatGameFile(again.header, again.objects) != saved) __builtin_trap();
  return 0;
}
