// Where the player stands in the current room.
#pragma once

#include "state/Places.h"

namespace morglub {

struct PlayerState {
  int row = 5;
  int col = 10;
  int prevRow = 20;  // the cell before the last key
  int prevCol = 1;
  bool pickupRefused = false;  // the last step onto an object found six full slots
  bool placed = false;         // stands in the room's loop; until then the header names his cell
  int settledRow = 5;          // his cell once the last key was worked out (a step may still be under way)
  int settledCol = 10;
  RoomCode roomLeft;           // the room last left through a wall
};

}  // namespace morglub
