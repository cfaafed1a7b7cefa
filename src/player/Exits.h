// Leaving a room: through a doorway, up or down the stairs, or down the pole.
#pragma once

namespace morglub {

struct Game;

// The player's step reached a wall cell: leaves through an open doorway, or
// says that a locked door is locked and returns (the caller then bumps).
void EdgeDoorTest(Game& game);

// How the room is left: by whatever the player's cell is (stairs, pole, a
// wall), or through the open side of the dining room, where only the column
// counts.
enum class ExitWay { ByPosition, OpenSide };

// Chooses the next room and the player's cell in it, keeps the books that
// every room change keeps, and enters the next room. Never returns.
[[noreturn]] void LeaveRoom(Game& game, ExitWay way = ExitWay::ByPosition);

}  // namespace morglub
