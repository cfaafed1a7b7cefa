#include "objects/GameFile.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "console/RunTimeFailure.h"
#include "objects/AtomicFile.h"
#include "objects/GameFileFormat.h"

namespace morglub {
namespace {

// The file's text, or nothing when it cannot be read; a file over the size
// limit is read only far enough to know it.
std::optional<std::string> ReadLimited(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kMaxGameFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string ReadGameFileText(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw RunTimeFailure("cannot open the game file " + file.string());
  }
  std::optional<std::string> text = ReadLimited(file);
  if (!text) throw RunTimeFailure("cannot read the game file " + file.string());
  if (text->size() > kMaxGameFileBytes) {
    throw DamagedGameFile(file.filename().string(), 0, "it is far too long");
  }
  return *text;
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
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return false;
  const std::optional<std::string> text = ReadLimited(file);
  if (!text || text->size() > kMaxGameFileBytes) return false;
  try {
    ParseGameFile(*text, file.filename().string());
    return true;
  } catch (const RunTimeFailure&) {
    return false;
  }
}

}  // namespace morglub
