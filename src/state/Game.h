// Everything the game knows, owned in one place: the devices it talks to, the
// lasting state of the game, and the state of the current room. Every part of
// the game may use it; it knows nothing of the loops that run the game.
#pragma once

#include <array>
#include <string>

#include "console/Console.h"
#include "console/GameFolder.h"
#include "console/Speaker.h"
#include "state/Display.h"
#include "state/KeptFiles.h"
#include "state/LastingState.h"
#include "state/Narration.h"
#include "state/Options.h"
#include "state/Player.h"
#include "state/Random.h"
#include "state/RoomCreature.h"
#include "state/RoomOutcome.h"
#include "state/RoomState.h"
#include "state/TypedLine.h"

namespace morglub {

struct Game {
  Game(Console& console, Speaker& speaker, GameFolder& folder, GameOptions options)
      : console(console), speaker(speaker), folder(folder), options(std::move(options)) {}

  Console& console;
  Speaker& speaker;
  GameFolder& folder;  // where the game files are
  GameOptions options;
  Random random;

  LastingState lasting;
  RoomState room;
  PlayerState player;
  CreatureState creature;
  DisplayState display;
  TypedLine typed;
  RoomOutcome outcome;  // a room change or an ending asked for, acted on by the top-level loop

  std::string playerName;
  std::string saveFailure;  // why the last save failed, told once the room is drawn again
  KeptFiles keptFiles;      // game files this run leaves alone, and why
  // From the clean-up at start until the game is saved or lost: a player who
  // leaves (a hangup, a closed window) has his game saved for him.
  bool inPlay = false;

  // Who is told what happens, for a player who cannot see the screen; nobody
  // unless the program attaches a narrator.
  Narration quiet;
  Narration* narration = &quiet;

  Clock& clock() { return console.GetClock(); }
  RoomCode& currentRoom() { return lasting.header.currentRoom; }
};

}  // namespace morglub
