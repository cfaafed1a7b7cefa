// The creature of the current room and the fight counters of this visit.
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
};

}  // namespace morglub
