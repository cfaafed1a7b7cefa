// Leaving a room: through a doorway, up or down the stairs, or down the pole.
#pragma once

namespace morglub {

struct Game;

// The player's step reached a wall cell: leaves through an open doorway, or
// says that a locked door is locked (the caller then bumps). After a way out
// the room has been asked to change, and the step is over.
void EdgeDoorTest(Game& game);

// How the room is left: by whatever the player's cell is (stairs, pole, a
// wall), or through the open side of the dining room, where only the column
// counts.
enum class ExitWay { ByPosition, OpenSide };

// Chooses the next room and the player's cell in it, keeps the books that
// every room change keeps, and asks for the next room to be entered; nothing
// more may happen in this one.
void LeaveRoom(Game& game, ExitWay way = ExitWay::ByPosition);

}  // namespace morglub
