#include "game/TopLevel.h"

#include "game/Game.h"
#include "game/MainLoop.h"
#include "game/Transfer.h"
#include "world/RoomEntry.h"

namespace morglub {

void RunGame(Game& game) {
  game.console.SetColor(0, 0);
  for (;;) {
    try {
      EnterRoom(game);
      MainLoop(game);
    } catch (const Transfer& transfer) {
      if (transfer.kind == Transfer::Kind::EndProgram) return;
    }
  }
}

}  // namespace morglub
