#include "puzzles/PlaceRules.h"

#include <string_view>

#include "puzzles/Rules.h"

namespace morglub {
namespace {

struct PlaceRule {
  std::string_view name;
  StepVerdict (*onStep)(Game&);
  void (*onEntering)(Game&);
  void (*onLeaving)(Game&);  // in table order: the SWORD follows the MONSTER's roll
};

// clang-format off
constexpr PlaceRule kRules[] = {
    // name                      on step               on entering      on leaving
    {"dining room's open sides", DiningRoomOpenSides,  nullptr,         nullptr},
    {"dark stairs",              DarkStairs,           nullptr,         nullptr},
    {"sewing room's pole",       SewingRoomPole,       nullptr,         nullptr},
    {"jar taken",                nullptr,              nullptr,         NoteJarTaken},
    {"monster comes back",       nullptr,              nullptr,         MonsterMayRise},
    {"sword goes back",          nullptr,              nullptr,         SwordGoesBack},
    {"spider gone",              nullptr,              NoteSpiderGone,  nullptr},
};
// clang-format on

}  // namespace

StepVerdict RunStepRules(Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (rule.onStep == nullptr) continue;
    if (const StepVerdict verdict = rule.onStep(game); verdict != StepVerdict::NotMine) return verdict;
  }
  return StepVerdict::NotMine;
}

void RunEnteringRules(Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (rule.onEntering != nullptr) rule.onEntering(game);
  }
}

void RunLeavingRules(Game& game) {
  for (const PlaceRule& rule : kRules) {
    if (rule.onLeaving != nullptr) rule.onLeaving(game);
  }
}

}  // namespace morglub
