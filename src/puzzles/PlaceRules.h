// The rules tied to one place or one thing: the pole, the dark stairs, the
// open sides of the dining room, the JAR, the MONSTER coming back to life,
// the SWORD's way back, the tunnel's smoke, the SPIDER's electric walls.
// Walking and room changes reach them only through these hooks; each rule
// lives in a file of its own and has one line in the table of
// PlaceRules.cpp, which also names the rooms where it applies.
#pragma once

namespace morglub {

struct Game;

// What a rule decided about the player's step.
enum class StepVerdict {
  NotMine,          // no rule of this place: the ordinary walking rules judge the step
  GoBack,           // the player stays on the cell he came from
  LeaveByPosition,  // the room is left by the player's cell (stairs, pole)
  LeaveByOpenSide,  // the room is left through the open side of the dining room
};

// The player's step proposed game.player.row/col (the doorways are already
// tested; the cell may lie outside the room). The first rule that claims the
// step decides it.
StepVerdict RunStepRules(Game& game);

// The room is being left, whichever way: the books every room change keeps.
void RunLeavingRules(Game& game);

// Every poll of the keyboard in a room, after the creatures' turns: also the
// poll that finds a key, before that key is handled.
void RunPollRules(Game& game);

// The player has bumped (a wall, furniture, a creature), seen the answer and
// been put back on the cell he came from.
void RunBumpRules(Game& game);

}  // namespace morglub
