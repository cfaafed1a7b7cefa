// Where every game ends: QUIT, SAVE, the player's death, and the walk out of
// the court-yard gate. Reached from the top-level loop only, with why the
// rooms ended.
#pragma once

#include "state/RoomOutcome.h"

namespace morglub {

struct Game;

// Shows the beaten screen or the score card, saves a saved or won game and
// lets the screen go. Returns false when the game goes on after all: the walk
// out was refused (the MONSTER lives; the player is back in the court yard)
// or a save could not be written (the player is back in his room). The room
// to enter is then in the header.
bool EndGame(Game& game, Ending why);

// Says, once the room is drawn again, why a save failed; nothing otherwise.
void TellWhatEndGameLeft(Game& game);

// The player left (a hangup, a closed window) while his game was in play:
// saves it as SAVE would, showing nothing. Throws RunTimeFailure when it
// cannot be saved.
void SaveForAPlayerWhoLeft(Game& game);

}  // namespace morglub
