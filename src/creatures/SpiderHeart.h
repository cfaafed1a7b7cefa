// The SPIDER of the red maze lives for the LOCKET it guards: no weapon beats
// it, but it dies of a broken heart once the player carries the LOCKET.
#pragma once

namespace morglub {

struct Game;

// Whether the SPIDER's heart breaks on this turn: it still lives, the player
// is in its room and carries the LOCKET (picked up there or brought in).
bool SpiderHeartBreaks(const Game& game);

// The SPIDER dies where it stands, however far from the player, and stays
// gone for the rest of the run.
void BrokenHeart(Game& game);

}  // namespace morglub
