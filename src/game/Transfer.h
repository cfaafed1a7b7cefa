// Room changes and the end of the game never return to the routine that asked
// for them: they unwind to the top-level loop, which is the only place that
// catches a Transfer.
#pragma once

namespace morglub {

struct Transfer {
  enum class Kind { EnterRoom, EndProgram };
  Kind kind;
};

}  // namespace morglub
