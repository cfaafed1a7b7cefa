// The SPIDER of the red maze: once dead, it stays gone.
#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {

void NoteSpiderGone(Game& game) {
  for (const ObjectRow& thing : game.lasting.objects) {
    if (thing.IsDeadOne(kSpiderName)) game.spiderGone = true;
  }
}

}  // namespace morglub
