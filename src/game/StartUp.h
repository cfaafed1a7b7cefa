// The start of the program: the keyboard and function keys, the display, the
// opening screens, the first name, and the game it selects.
#pragma once

namespace morglub {

struct Game;

// Runs from the first screen to the name the player types, and holds that
// name's game file for this run. Returns false when the player chose to stop
// at the file warning, or at the name page when his name was taken.
bool GreetPlayer(Game& game);

// Loads the player's game, or (when there is none) a new one; shows the
// screens that follow and clears away the game files. Afterwards the header
// names the room to enter. A damaged file fails with RunTimeFailure.
void OpenGame(Game& game);

// Why a new game begins: the player has no saved game, or his saved game
// could not go on (the new-game page then says so rather than that there was
// none).
enum class NewGameReason { NoSavedGame, SavedGameFailed };

// Starts a new game: shuffles and loads a fresh one, shows its screens and
// clears away the game files.
void NewGame(Game& game, NewGameReason why = NewGameReason::NoSavedGame);

}  // namespace morglub
