// What outlives a room: the seven values of a game file's first line, the
// object table, and the rooms of the creatures.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/ObjectTable.h"
#include "state/Places.h"

namespace morglub {

// The first line of a game file.
struct GameHeader {
  int score = 0;
  int entryRow = 5;
  int entryCol = 10;
  RoomCode currentRoom{place::kCourtYard};
  int jarTaken = 0;
  int beesLoose = 0;
  int swordState = 0;
  friend bool operator==(const GameHeader&, const GameHeader&) = default;
};

inline constexpr int kCreatureCount = 10;

// The room each creature acts in, in table order; none once it acts no more.
using CreatureSlots = std::array<std::optional<RoomCode>, kCreatureCount>;

struct LastingState {
  GameHeader header;
  ObjectTable objects;
  // The room of each creature in table order; none for a dead one.
  CreatureSlots creatureSlots{};
};

}  // namespace morglub
