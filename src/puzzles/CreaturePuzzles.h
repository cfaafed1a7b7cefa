// The verbs that end the creatures no weapon can beat: OPEN lets the JAR's
// bees loose on the EDROID, FEED gives the MORGLUB its poisoned corn.
#pragma once

namespace morglub {

struct Game;

// OPEN ... JAR with the JAR carried lets the bees loose: they kill the EDROID
// in the smoke house and the player anywhere else, and only once. Any other
// OPEN is impossible.
void OpenJar(Game& game);

// FEED, whatever follows it: in the barn, with the CORN carried, the MORGLUB
// eats it and dies. Elsewhere the line means nothing.
void FeedMorglub(Game& game);

}  // namespace morglub
