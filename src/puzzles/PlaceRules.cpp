#include "puzzles/PlaceRules.h"

#include <string_view>

#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {
namespace {

using Hook = void (*)(Game&);

struct PlaceRule {
  std::string_view name;
  StepVerdict (*onStep)(Game&);
  Hook onEntering;
  Hook onLeaving;          // in table order: the SWORD follows the MONSTER's roll
  Hook onPoll = nullptr;   // every poll of the keyboard, after the creatures' turns
  Hook onBump = nullptr;   // after a bump, the player back where he was
};

// A row may stop after its last hook: the columns it leaves out are empty.
// clang-format off
constexpr PlaceRule kRules[] = {
    // name                      on step               on entering      on leaving      on poll         on bump
    {"dining room's open sides", DiningRoomOpenSides,  nullptr,         nullptr},
    {"dark stairs",              DarkStairs,           nullptr,         nullptr},
    {"sewing room's pole",       SewingRoomPole,       nullptr,         nullptr},
    {"tunnel's smoke",           nullptr,              nullptr,         nullptr,        SmokeInTunnel,  nullptr},
    {"red maze's walls",         nullptr,              nullptr,         nullptr,        nullptr,        ElectricMazeWalls},
    {"jar taken",                nullptr,              nullptr,         NoteJarTaken},
    {"monster comes back",       nullptr,              nullptr,         MonsterMayRise},
    {"sword goes back",          nullptr,              nullptr,         SwordGoesBack},
    {"spider gone",              nullptr,              NoteSpiderGone,  nullptr},
};
// clang-format on

// Runs the hook `hook` of every rule that has one, in table order, until one
// has ended the room: the rules after it no longer apply.
void RunEach(Hook PlaceRule::*hook, Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (game.outcome.Pending()) return;
    if (rule.*hook != nullptr) (rule.*hook)(game);
  }
}

}  // namespace

StepVerdict RunStepRules(Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (rule.onStep == nullptr) continue;
    if (const StepVerdict verdict = rule.onStep(game); verdict != StepVerdict::NotMine) return verdict;
  }
  return StepVerdict::NotMine;
}

void RunEnteringRules(Game& game) { RunEach(&PlaceRule::onEntering, game); }

void RunLeavingRules(Game& game) { RunEach(&PlaceRule::onLeaving, game); }

void RunPollRules(Game& game) { RunEach(&PlaceRule::onPoll, game); }

void RunBumpRules(Game& game) { RunEach(&PlaceRule::onBump, game); }

}  // namespace morglub
