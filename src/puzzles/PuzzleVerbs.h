// The verbs of the puzzles, as the verb table reaches them: the looks that
// carry the game's hints, the keys of the two locked doors, and the ends of
// the creatures no weapon can beat.
#pragma once

namespace morglub {

struct Game;

// LOOK WALLS: a hint in a few rooms, the score in the court yard, the room's
// name everywhere else.
void WallView(Game& game);

// LOOK BALCONY: the garden seen from the two balconies; elsewhere nothing.
void BalconyView(Game& game);

// LOOK DEAD ...: what the body of the creature killed or met last looks like.
void LookDead(Game& game);

// OPEN ... JAR with the JAR carried lets the bees loose: they kill the EDROID
// in the smoke house and the player anywhere else, and only once. Any other
// OPEN is impossible.
void OpenJar(Game& game);

// UNLOCK ...: opens the bedroom door or the court-yard gate for the player
// who carries its key and stands right at it.
void UnlockDoor(Game& game);

// FEED, whatever follows it: in the barn, with the CORN carried, the MORGLUB
// eats it and dies. Elsewhere the line means nothing.
void FeedMorglub(Game& game);

}  // namespace morglub
