#include "commands/TypedCommand.h"

#include "state/Game.h"

namespace morglub {

// The verbs are not in the game yet: typed keys are taken and dropped.
void ReadCommandKey(Game&, std::uint8_t) {}

}  // namespace morglub
