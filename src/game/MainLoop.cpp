#include "game/MainLoop.h"

#include "game/Game.h"

namespace morglub {

void MainLoop(Game& game) {
  Console& console = game.console;
  Clock& clock = game.clock();
  const double step = game.options.stepMs / 1000.0;
  double nextTick = clock.Now() + step;
  console.DiscardTypedKeys();
  for (;;) {
    const std::string key = console.PollKey();
    if (!key.empty()) continue;
    console.GetKeyboard().WaitForKey(nextTick);
    while (clock.Now() >= nextTick) nextTick += step;
  }
}

}  // namespace morglub
