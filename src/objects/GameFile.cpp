#include "objects/GameFile.h"

#include <string>
#include <utility>

#include "console/RunTimeFailure.h"
#include "objects/AtomicFile.h"
#include "objects/GameFileFormat.h"
#include "objects/GameFolder.h"

namespace morglub {
namespace {

std::string ReadGameFileText(const std::filesystem::path& file) {
  FileRead read = ReadRegularFile(file, kMaxGameFileBytes);
  switch (read.outcome) {
    case FileRead::Outcome::Read:
      break;
    case FileRead::Outcome::NotARegularFile:
      throw RunTimeFailure("cannot open the game file " + file.string());
    case FileRead::Outcome::Unreadable:
      throw RunTimeFailure("cannot read the game file " + file.string());
    case FileRead::Outcome::TooLong:
      throw DamagedGameFile(file.filename().string(), 0, "it is far too long");
  }
  return std::move(read.text);
}

}  // namespace

void LoadObjects(const std::filesystem::path& file, LastingState& state) {
  GameFileContents contents = ParseGameFile(ReadGameFileText(file), file.filename().string());
  std::array<std::string, kCreatureCount> slots = state.creatureSlots;
  RebuildCreatureSlots(contents.objects, slots);
  // Nothing below can fail, so the state changes only as a whole.
  state.header = std::move(contents.header);
  state.objects = std::move(contents.objects);
  state.creatureSlots = std::move(slots);
}

void SaveObjects(const std::filesystem::path& file, const LastingState& state) {
  const std::string text = FormatGameFile(state.header, state.objects);
  try {
    ParseGameFile(text, file.filename().string());
  } catch (const RunTimeFailure& damage) {
    throw RunTimeFailure("cannot save a game that would not load again (" + std::string(damage.what()) + ")");
  }
  WriteFileAtomically(file, text);
}

bool HoldsGameFile(const std::filesystem::path& file) {
  const FileRead read = ReadRegularFile(file, kMaxGameFileBytes);
  if (read.outcome != FileRead::Outcome::Read) return false;
  try {
    ParseGameFile(read.text, file.filename().string());
    return true;
  } catch (const RunTimeFailure&) {
    return false;
  }
}

}  // namespace morglub
