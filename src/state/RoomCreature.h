// The creature of the current room, the fight counters of this visit, and the
// few fight values that last the whole run (they are not saved).
#pragma once

#include <cstdint>
#include <string>

namespace morglub {

struct CreatureState {
  int row = 0;  // 0: no live creature in the room
  int col = 0;
  int index = 0;
  std::string name;  // also carries the killer's name to the player's death
  std::uint8_t glyph = ' ';
  int announceFlag = 0;       // 1 once the creature's tune has greeted this visit
  double creatureDamage = 0;  // hits taken by the creature this visit (halves count)
  double playerDamage = 0;    // hits taken by the player this visit

  // Kept for the whole run, not reset at room entry:
  int strikeTurn = 0;             // whose strike the next round is: 2 the creature, 1 the player
  bool edroidHeadStartUsed = false;  // the EDROID's first round of a run starts the player at 4 hits
  bool fightWon = false;          // set by the first kill and never cleared
};

}  // namespace morglub
