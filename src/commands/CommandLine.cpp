#include "commands/CommandLine.h"

#include "game/Game.h"

namespace morglub {

// The verbs are not in the game yet: typed keys are taken and dropped.
void ReadCommandKey(Game&, const std::string&) {}

}  // namespace morglub
