// The creature slots of the current room.
#pragma once

namespace morglub {

struct Game;

// No creature acts in the current room any more: its slots are emptied. The
// grand hall keeps its slot, as the MONSTER may rise again.
void EmptyRoomSlots(Game& game);

}  // namespace morglub
