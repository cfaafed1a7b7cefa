// Room entry: builds the current room's grid layers and draws it.
#pragma once

namespace morglub {

struct Game;

// Makes game.lasting.header.currentRoom the room on the screen: clears and
// rebuilds the grid layers, draws the walls, furniture and side list, places
// the objects and creatures of the room and rebuilds the carrying slots. The
// way into "END" is no room: it asks for the ending instead.
void EnterRoom(Game& game);

}  // namespace morglub
