/*
 * Builds a player's game file name from the first name, finds that player's saved game even under
 * other letter case, and clears old game files at start. FindGameFile tries the exact name before
 * listing the folder. DeleteGameFiles lists the folder, keeps only names ending in ".FIL", reads
 * each whole through ReadGameFile, and sorts it as a game file, unreadable or other. Game files
 * that are neither spared by `kept` nor held by another game are collected first and removed
 * afterwards.
 */
#include "objects/GameFileName.h"

#include <vector>

#include "console/Capitals.h"
#include "console/RunTimeFailure.h"
#include "objects/GameFile.h"

namespace morglub {
namespace {

bool StandsAsTyped(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

enum class GameFileCheck { GameFile, Unreadable, Other };

// What the clean-up finds under `name`, read whole just now.
GameFileCheck ReadGameFile(const GameFolder& folder, std::string_view name) {
  // Reading is capped at kMaxGameFileBytes, so a file that is too long or not regular counts as
  // Other; only an unreadable one is reported.
  const FileRead read = folder.Read(name, kMaxGameFileBytes);
  if (read.outcome == FileRead::Outcome::Unreadable) return GameFileCheck::Unreadable;
  if (read.outcome != FileRead::Outcome::Read) return GameFileCheck::Other;
  return IsGameFileText(read.text, name) ? GameFileCheck::GameFile : GameFileCheck::Other;
}

bool HasGameFileExtension(const std::string& name) {
  // A name shorter than the extension cannot end in it; otherwise the last four characters are
  // compared ignoring case, so "mary.fil" also counts.
  if (name.size() < kGameFileExtension.size()) return false;
  return SameIgnoringCase(std::string_view(name).substr(name.size() - kGameFileExtension.size()), kGameFileExtension);
}

}  // namespace

std::optional<std::string> GameFileName(std::string_view playerName) {
  if (playerName.empty()) return std::nullopt;
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string name;
  // Only the first eight characters are taken, and the cut comes before escaping, so one escaped
  // character adds two to the length.
  for (char c : playerName.substr(0, kFileNameLength)) {
    // The cast keeps bytes above 127 from giving a negative shift and index; byte 0xE9 gives
    // "_E9".
    const auto byte = static_cast<unsigned char>(c);
    if (StandsAsTyped(byte)) {
      name += c;
    } else {
      name += '_';
      // A space (0x20) gives 2 and 0, so it becomes "_20".
      name += kHexDigits[byte >> 4];
      name += kHexDigits[byte & 0x0F];
    }
  }
  return name + std::string(kGameFileExtension);
}

std::optional<std::string> FindGameFile(const GameFolder& folder, std::string_view playerName) {
  const std::optional<std::string> name = GameFileName(playerName);
  if (!name) return std::nullopt;
  if (folder.KindOf(*name) == EntryKind::RegularFile) return name;
  std::vector<std::string> names;
  try {
    names = folder.List();
  } catch (const RunTimeFailure&) {
    // Here the listing failure is swallowed, unlike DeleteGameFiles, which lets it propagate.
    return std::nullopt;  // no game to continue; the clean-up tells why the folder cannot be used
  }
  for (const auto& other : names) {
    // The first match in listing order wins, and only if it is a regular file.
    if (SameIgnoringCase(other, *name) && folder.KindOf(other) == EntryKind::RegularFile) return other;
  }
  return std::nullopt;
}

int DeleteGameFiles(GameFolder& folder, KeptFiles& kept) {
  std::vector<std::string> doomed;
  // A listing failure propagates from here, before anything has been removed.
  for (const auto& name : folder.List()) {
    if (!HasGameFileExtension(name)) continue;
    switch (ReadGameFile(folder, name)) {
      case GameFileCheck::GameFile:
        // A game held by another running game is neither deleted nor recorded in `kept`.
        if (folder.HeldElsewhere(name)) break;  // a game in play elsewhere
        if (const KeptFile* spared = kept.Find(name); spared == nullptr) {
          doomed.push_back(name);
        } else if (spared->because == KeptBecause::NotFound) {
          // The player's own game, which the start could not find: it stays.
          kept.Keep(name, KeptBecause::Unreadable, "IT COULD NOT BE FOUND WHEN THE GAME BEGAN");
        }
        break;
      case GameFileCheck::Unreadable:
        kept.Keep(name, KeptBecause::Unreadable, "IT COULD NOT BE READ");
        break;
      case GameFileCheck::Other:
        break;
    }
  }
  int deleted = 0;
  for (const auto& name : doomed) {
    try {
      // A failed removal goes into `kept` with its message in capitals, and the remaining files
      // are still tried.
      folder.Remove(name);
      ++deleted;
    } catch (const RunTimeFailure& failure) {
      kept.Keep(name, KeptBecause::Undeletable, Capitals(failure.what()));
    }
  }
  return deleted;
}

}  // namespace morglub
