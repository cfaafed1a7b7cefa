/*
 * Both replies print on the message row and sound a tone whose second argument differs between
 * them, then pause and blank the message lines.
 */
#include "world/Replies.h"

#include "console/Waits.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {

void NotUnderstood(Game& game) {
  Say(game.console, "I do not understand");
  game.speaker.Tone(100, 2);
  WaitThenClearMessageLines(game.console);
}

void NotCarried(Game& game) {
  Say(game.console, "YOU DON'T HAVE IT!");
  game.speaker.Tone(100, 3);
  WaitThenClearMessageLines(game.console);
}

}  // namespace morglub
