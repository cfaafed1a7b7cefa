/*
 * Moves a game between a game folder and the lasting state. Reads are capped at kMaxGameFileBytes,
 * and each failed read outcome becomes a RunTimeFailure. Loading parses into local values and
 * commits them only at the end. Saving formats the text, parses it back, and writes the file only
 * if that parse succeeds.
 */
#include "objects/GameFile.h"

#include <string>
#include <utility>

#include "console/RunTimeFailure.h"
#include "objects/GameFileFormat.h"

namespace morglub {
namespace {

std::string ReadGameFileText(const GameFolder& folder, std::string_view name) {
  FileRead read = folder.Read(name, kMaxGameFileBytes);
  switch (read.outcome) {
    case FileRead::Outcome::Read:
      break;
    case FileRead::Outcome::NotARegularFile:
      throw RunTimeFailure("cannot open the game file " + folder.Describe(name));
    case FileRead::Outcome::Unreadable:
      throw RunTimeFailure("cannot read the game file " + folder.Describe(name));
    case FileRead::Outcome::TooLong:
      throw DamagedGameFile(std::string(name), 0, "it is far too long");
  }
  return std::move(read.text);
}

}  // namespace

void LoadObjects(const GameFolder& folder, std::string_view name, LastingState& state) {
  GameFileContents contents = ParseGameFile(ReadGameFileText(folder, name), name);
  // Slots are rebuilt in a copy; slots past the creatures in the table keep their old values.
  CreatureSlots slots = state.creatureSlots;
  RebuildCreatureSlots(contents.objects, slots);
  // Nothing below can fail, so the state changes only as a whole.
  state.header = std::move(contents.header);
  state.objects = std::move(contents.objects);
  state.creatureSlots = std::move(slots);
}

void SaveObjects(GameFolder& folder, std::string_view name, const LastingState& state, Durability durability) {
  const std::string text = FormatGameFile(state.header, state.objects);
  try {
    // DamagedGameFile is a RunTimeFailure, so a text that would not load is caught here, before
    // anything is written.
    ParseGameFile(text, name);
  } catch (const RunTimeFailure& damage) {
    throw RunTimeFailure("cannot save a game that would not load again (" + std::string(damage.what()) + ")");
  }
  folder.WriteAtomically(name, text, durability);
}

bool HoldsGameFile(const GameFolder& folder, std::string_view name) {
  const FileRead read = folder.Read(name, kMaxGameFileBytes);
  // A missing, unreadable or oversized file gives false rather than an exception.
  return read.outcome == FileRead::Outcome::Read && IsGameFileText(read.text, name);
}

bool IsGameFileText(std::string_view text, std::string_view name) {
  try {
    ParseGameFile(text, name);
    return true;
  } catch (const RunTimeFailure&) {
    return false;
  }
}

}  // namespace morglub
