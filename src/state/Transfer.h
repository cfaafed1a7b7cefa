// What ends a room: another room, or the end of the game and why. It never
// returns to the routine that asked for it: it unwinds to the top-level loop,
// which is the only place that catches a Transfer.
#pragma once

namespace morglub {

enum class Ending {
  WalkedOut,  // through the court-yard gate
  Killed,
  Quit,
  Saved,
};

struct Transfer {
  enum class Kind { EnterRoom, EndGame };
  Kind kind = Kind::EnterRoom;
  Ending ending = Ending::WalkedOut;  // only for EndGame

  static Transfer ToRoom() { return {Kind::EnterRoom, Ending::WalkedOut}; }
  static Transfer End(Ending why) { return {Kind::EndGame, why}; }
};

}  // namespace morglub
