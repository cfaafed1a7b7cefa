// The SPIDER of the red maze, all its rules in one place: no weapon beats it,
// but its heart breaks once the player carries the LOCKET it guards; and the
// walls of its maze are electric, so that every bump there kills.
#pragma once

#include "state/ObjectTable.h"
#include "state/Places.h"

namespace morglub {

struct Game;

// Whether the SPIDER lies dead: then it is gone for good, wherever the player is.
bool SpiderGone(const ObjectTable& objects);

// Whether the SPIDER's heart breaks on this turn: it still lives, the player
// is in its room (`room`) and carries the LOCKET (picked up there or brought in).
bool SpiderHeartBreaks(const ObjectTable& objects, const RoomCode& room);

// The SPIDER dies where it stands, however far from the player.
void BrokenHeart(Game& game);

// A bump in either room of the red maze, into a wall, furniture or a
// creature: the walls are electric, and the player dies. Its open doorways
// do not kill.
void SpiderMazeWalls(Game& game);

}  // namespace morglub
