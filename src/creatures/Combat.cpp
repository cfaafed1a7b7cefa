#include "creatures/Combat.h"

#include <string>

#include "console/Waits.h"
#include "creatures/Deaths.h"
#include "creatures/TribbleFriend.h"
#include "creatures/Weapons.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr int kCreatureStrikes = 2;
constexpr int kPlayerStrikes = 1;

// Whoever has taken this many hits dies.
constexpr double kDeadlyDamage = 6;

// The EDROID starts its first fight of a run with the player already hurt.
constexpr double kEdroidHeadStart = 4;

// Each round clashes: three short tones.
void SoundTheClash(Speaker& speaker) {
  speaker.Tones({{100, 1}, {120, 3}, {200, 1}});
}

}  // namespace

void FightRound(Game& game) {
  CreatureState& creature = game.creature;
  if (game.currentRoom() == place::kSmokeHouse && !creature.edroidHeadStartUsed) {
    creature.playerDamage = kEdroidHeadStart;
    creature.edroidHeadStartUsed = true;
  }
  const double power = WeaponPower(game.room.inventory, creature.glyph);
  if (creature.name == "TRIBBLE" && power == kTribbleTreat) {
    TribbleFriend(game);
    return;
  }
  SoundTheClash(game.speaker);

  // The damage and the line of a round go by whose strike it started with.
  // The creature takes half a hit in every round it is not struck in full,
  // its own strikes included.
  const bool fullBlow = power == kFullBlow;
  creature.creatureDamage += fullBlow && creature.strikeTurn == kPlayerStrikes ? 1.0 : 0.5;
  if (creature.strikeTurn == kCreatureStrikes) creature.playerDamage += 1;

  const StrikeVerbs verbs = StrikeVerbsOf(creature.name);
  if (creature.strikeTurn == kCreatureStrikes) {
    Notice(game.console, "THE " + creature.name + " " + std::string(verbs.creature) + " YOU");
    creature.strikeTurn = kPlayerStrikes;
  } else if (creature.strikeTurn == kPlayerStrikes) {
    const std::string_view verb = fullBlow ? verbs.player : std::string_view("STRUCK");
    Notice(game.console, "YOU " + std::string(verb) + " THE " + creature.name);
    creature.strikeTurn = kCreatureStrikes;
  }

  if (creature.creatureDamage >= kDeadlyDamage) {
    KillCreature(game);
    return;
  }
  if (creature.playerDamage >= kDeadlyDamage) {
    PlayerKilled(game);
    return;  // the round ends with the game
  }
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
