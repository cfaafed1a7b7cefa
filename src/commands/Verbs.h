// The routines the verb table calls. Each reads the typed line itself.
#pragma once

namespace morglub {

struct Game;

// Carrying: GET from a neighbouring cell, DROP to the cell on the right, and
// the list of what is carried.
void GetCommand(Game& game);
void DropCommand(Game& game);
void InventoryCommand(Game& game);

// LOOK and SEARCH: what lies hidden on a listed thing, or how a carried
// object looks.
void LookCommand(Game& game);

// The function keys and what they type, for two seconds.
void HelpCommand(Game& game);

// Lines that get a fixed answer.
void RefuseDeadBody(Game& game);
void TribbleNotNow(Game& game);
void StakeStaysInVampire(Game& game);
void LookNiceTribble(Game& game);
void LookKeyHole(Game& game);

// The end of the game, as the player asks for it.
void QuitGame(Game& game);
void SaveGame(Game& game);

}  // namespace morglub
