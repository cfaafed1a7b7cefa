// The two ends of a fight, also used by the rooms' own traps and puzzles.
#pragma once

namespace morglub {

struct Game;

// The creature of game.creature (its cell, name, glyph and table row) dies:
// the victory tunes, its body laid next to the player and drawn so that it
// blocks him, "DEAD " before its name in the table, its room's slot emptied.
// The MONSTER leaves the SWORD it guards on its body; the VAMPIRE keeps the
// STAKE in its heart. Returns once the message has been shown.
void KillCreature(Game& game);

// The player dies, killed by the one named in game.creature.name (a creature,
// or a trap such as "SMOKE"): the funeral tunes and the line that says who did
// it, then the game is over: the caller does nothing more in the room.
void PlayerKilled(Game& game);

}  // namespace morglub
