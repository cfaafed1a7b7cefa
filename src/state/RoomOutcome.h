// What ends the player's time in a room: another room, or the end of the game
// and why. The routine that decides asks for it here and returns as usual;
// the loops above it see the request at their next check and skip the rest
// of the turn, and the top-level loop alone acts on it.
#pragma once

#include <optional>

namespace morglub {

enum class Ending {
  WalkedOut,  // through the court-yard gate
  Killed,
  Quit,
  Saved,
};

class RoomOutcome {
 public:
  // The room named by the header is entered next, on the header's entry cell.
  void RequestRoomChange() { Request(Kind::EnterRoom, Ending::WalkedOut); }
  // The game ends, for this reason.
  void RequestEnding(Ending why) { Request(Kind::EndGame, why); }

  // Whether the room has been asked to end: nothing more happens in it.
  bool Pending() const { return kind_ != Kind::None; }

  // Takes the request and leaves none pending: the ending asked for, or none
  // for a room change (or when nothing was asked).
  std::optional<Ending> Take() {
    const Kind kind = kind_;
    kind_ = Kind::None;
    if (kind == Kind::EndGame) return ending_;
    return std::nullopt;
  }

 private:
  enum class Kind { None, EnterRoom, EndGame };

  // The first request stands: nothing runs on in a room after it.
  void Request(Kind kind, Ending why) {
    if (Pending()) return;
    kind_ = kind;
    ending_ = why;
  }

  Kind kind_ = Kind::None;
  Ending ending_ = Ending::WalkedOut;
};

}  // namespace morglub
