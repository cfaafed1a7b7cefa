#include "commands/VerbTable.h"

#include <string_view>

#include "commands/Verbs.h"
#include "puzzles/PuzzleVerbs.h"
#include "state/Game.h"
#include "world/Replies.h"
#include "state/ObjectTable.h"

namespace morglub {
namespace {

enum class Match {
  StartsWith,  // the line's first characters are the pattern
  Is,          // the whole line is the pattern
};

struct VerbRow {
  Match match;
  std::string_view pattern;
  void (*action)(Game&);
  bool (*alsoNeeds)(const Game&) = nullptr;  // a further condition, or none
};

// The WOODEN STAKE stays in the VAMPIRE's body while the body lies here.
bool VampireBodyHere(const Game& game) {
  const ObjectRow& vampire = game.lasting.objects[object::kVampire];
  return vampire.IsDeadOne(kVampireName) && vampire.location.IsIn(game.lasting.header.currentRoom);
}

// Order matters: the first row that matches decides, so a longer pattern
// must come before a shorter one that begins it ("GET DEAD" before "GET").
constexpr VerbRow kVerbs[] = {
    {Match::StartsWith, "DROP", DropCommand},
    {Match::StartsWith, "INV", InventoryCommand},
    {Match::StartsWith, "GET DEAD", RefuseDeadBody},
    {Match::Is, "GET TRIBBLE", TribbleNotNow},
    {Match::Is, "GET NICE TRIBBLE", TribbleNotNow},
    {Match::Is, "GET WOODEN STAKE", StakeStaysInVampire, VampireBodyHere},
    {Match::StartsWith, "GET", GetCommand},
    {Match::Is, "LOOK WALLS", WallView},
    {Match::Is, "LOOK BALCONY", BalconyView},
    {Match::StartsWith, "LOOK DEAD", LookDead},  // the words after it are not read
    {Match::StartsWith, "LOOK NICE", LookNiceTribble},
    {Match::Is, "LOOK KEY HOLE", LookKeyHole},
    {Match::StartsWith, "LOOK", LookCommand},
    {Match::StartsWith, "SEARCH", LookCommand},
    {Match::StartsWith, "OPEN", OpenJar},
    {Match::StartsWith, "UNLOCK", UnlockDoor},  // the words after it are not read
    {Match::StartsWith, "FEED", FeedMorglub},
    {Match::StartsWith, "QUIT", QuitGame},  // ends the game with the line as typed
    {Match::StartsWith, "SAVE", SaveGame},  // likewise
    {Match::Is, "HELP", HelpCommand},
};

bool Matches(const VerbRow& row, const Game& game) {
  const std::string& line = game.typed.text;
  const bool patternFits = row.match == Match::Is ? line == row.pattern : line.starts_with(row.pattern);
  return patternFits && (row.alsoNeeds == nullptr || row.alsoNeeds(game));
}

const VerbRow* FindVerb(const Game& game) {
  for (const VerbRow& row : kVerbs) {
    if (Matches(row, game)) return &row;
  }
  return nullptr;
}

}  // namespace

void RunCommand(Game& game) {
  const VerbRow* verb = FindVerb(game);
  if (verb != nullptr) {
    verb->action(game);
    if (game.outcome.Pending()) return;  // QUIT, SAVE or a death: the line stays as typed
  } else {
    NotUnderstood(game);
  }
  game.typed = TypedLine{};
}

}  // namespace morglub
