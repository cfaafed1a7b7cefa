#include "puzzles/PlaceRules.h"

#include <string_view>

#include "puzzles/Rules.h"
#include "creatures/Spider.h"
#include "state/Game.h"

namespace morglub {
namespace {

using Hook = void (*)(Game&);

// The rooms a rule acts in: one or two, or every room when none is named.
struct Rooms {
  std::string_view first;
  std::string_view second;
  bool Have(const RoomCode& room) const { return first.empty() || room == first || room == second; }
};
constexpr Rooms kEveryRoom{};
constexpr Rooms In(std::string_view room, std::string_view other = {}) { return {room, other}; }

struct PlaceRule {
  std::string_view name;
  Rooms where;             // the room the player is in, or (leaving) the room he goes to
  StepVerdict (*onStep)(Game&);
  Hook onLeaving;          // in table order: the SWORD follows the MONSTER's roll
  Hook onPoll = nullptr;   // every poll of the keyboard, after the creatures' turns
  Hook onBump = nullptr;   // after a bump, the player back where he was
};

using namespace place;

// A row may stop after its last hook: the columns it leaves out are empty.
// clang-format off
constexpr PlaceRule kRules[] = {
    // name                         where                                on step                 on leaving      on poll         on bump
    {"dining room's open side",     In(kDiningRoomWest),                 DiningRoomWestSide,     nullptr},
    {"dining room's open side",     In(kDiningRoomEast),                 DiningRoomEastSide,     nullptr},
    {"damp stairs",                 In(kStorageRoom),                    StorageRoomStairs,      nullptr},
    {"windy stairs",                In(kFarmOffice),                     FarmOfficeStairs,       nullptr},
    {"sewing room's pole",          In(kSewingRoom),                     SewingRoomPole,         nullptr},
    {"tunnel's smoke",              In(kTunnel),                         nullptr,                nullptr,        SmokeInTunnel,  nullptr},
    {"the SPIDER's electric walls", In(kRedMazeWest, kRedMazeEast),      nullptr,                nullptr,        nullptr,        SpiderMazeWalls},
    {"jar taken",                   kEveryRoom,                          nullptr,                NoteJarTaken},
    {"monster comes back",          kEveryRoom,                          nullptr,                MonsterMayRise},
    {"sword goes back",             kEveryRoom,                          nullptr,                SwordGoesBack},
};
// clang-format on

// Runs the hook `hook` of every rule of the current room that has one, in
// table order, until one has ended the room: the rules after it no longer
// apply.
void RunEach(Hook PlaceRule::*hook, Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (game.outcome.Pending()) return;
    if (rule.*hook != nullptr && rule.where.Have(game.currentRoom())) (rule.*hook)(game);
  }
}

}  // namespace

StepVerdict RunStepRules(Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (rule.onStep == nullptr || !rule.where.Have(game.currentRoom())) continue;
    if (const StepVerdict verdict = rule.onStep(game); verdict != StepVerdict::NotMine) return verdict;
  }
  return StepVerdict::NotMine;
}

void RunLeavingRules(Game& game) { RunEach(&PlaceRule::onLeaving, game); }

void RunPollRules(Game& game) { RunEach(&PlaceRule::onPoll, game); }

void RunBumpRules(Game& game) { RunEach(&PlaceRule::onBump, game); }

}  // namespace morglub
