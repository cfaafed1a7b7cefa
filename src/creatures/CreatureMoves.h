// The creature of the player's room walks toward him, one step a turn, and
// fights when its step ends on his cell.
#pragma once

namespace morglub {

struct Game;

// One round of turns: while the room has a live creature, every creature slot
// that names the current room gives a turn. The main loop calls this on its
// polls, at most once a beat.
void GiveCreatureTurns(Game& game);

// The ordinary turn: one step toward the player, rows first, then columns on
// the row reached; bodies and furniture block. The MORGLUB's barn and the
// EDROID's smoke house hand over to ConfinedTurn.
void CreatureTurn(Game& game);

// The MORGLUB and the EDROID keep to the right-hand part of their room: they
// never stand left of column 15, and nothing in their way stops them.
void ConfinedTurn(Game& game);

}  // namespace morglub
