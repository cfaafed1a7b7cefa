// The peaceful end of a fight with the TRIBBLE: fed with WHEAT, it becomes
// the player's friend and leaves for the U-world.
#pragma once

namespace morglub {

struct Game;

// Entered from a fight round with the TRIBBLE while WHEAT is carried; ends
// that round with the player unharmed.
void TribbleFriend(Game& game);

}  // namespace morglub
