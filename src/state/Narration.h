// What a player who cannot see the screen is told, asked for where the game
// does the thing: a room entered, a creature's step, a typed command, a tune.
// The game calls these and goes on; a narrator (or nobody) listens.
#pragma once

#include <string_view>

namespace morglub {

// The tunes, each told as one word where a sighted player hears music.
enum class Tune { CreatureCalls, Victory, FuneralMarch };

class Narration {
 public:
  virtual ~Narration() = default;
  // A room is about to be drawn: what is drawn is told as one sentence when
  // it is done.
  virtual void RoomDrawing() {}
  virtual void RoomEntered() {}
  // The creature of the room has taken a step.
  virtual void CreatureMoved() {}
  // The command line, as it stands when Enter is pressed.
  virtual void CommandEntered(std::string_view /*line*/) {}
  virtual void TunePlayed(Tune /*tune*/) {}
  // The title story, told once, while its letters scroll by one at a time.
  virtual void StoryScrolling(std::string_view /*story*/) {}
  // The player asks where he is.
  virtual void WhereAmI() {}
};

}  // namespace morglub
