// One step of the player's marker: walls, doorways, stairs, furniture,
// creatures, and objects picked up by walking onto them.
#pragma once

#include "state/RoomState.h"

namespace morglub {

struct Game;

// Judges the cell the last cursor key proposed (game.player.row/col, the cell
// before it in prevRow/prevCol): accepts it, puts the player back with a bump,
// picks up an object, or leaves the room (asks for the next one; the step
// ends there).
void StepPlayer(Game& game);

// Picks up the object on `cell` (the player's own, or one GET reaches) into
// the first free carrying slot, or refuses when all six are full.
void TakeObject(Game& game, MapCell cell);

// Marks the object whose glyph is in carrying slot `slot` (1..6) as carried.
void ClaimObject(Game& game, int slot);

// A refusal to move: a low tone, the message on the message line, a second's
// pause, and the player back on the cell he came from.
void Bump(Game& game, const char* message);

}  // namespace morglub
