// The JAR of bees: once carried out of a room it counts as taken for good.
#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {

void NoteJarTaken(Game& game) {
  GameHeader& header = game.lasting.header;
  if (header.jarTaken == 0 && game.room.Carries(game.lasting.objects.GlyphOf(object::kJar))) header.jarTaken = 1;
}

}  // namespace morglub
