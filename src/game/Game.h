// Everything the game knows, owned in one place: the devices it talks to, the
// lasting state of the game, and the state of the current room.
#pragma once

#include <array>
#include <string>

#include "console/Console.h"
#include "console/Speaker.h"
#include "game/Options.h"
#include "game/Random.h"
#include "objects/ObjectTable.h"
#include "world/RoomState.h"

namespace morglub {

struct PlayerState {
  int row = 5;
  int col = 10;
  int prevRow = 20;
  int prevCol = 1;
  bool pickupRefused = false;  // the last step onto an object found six full slots
  RoomCode roomLeft;           // the room last left through a wall
};

struct CreatureState {
  int row = 0;  // 0: no live creature in the room
  int col = 0;
  int index = 0;
  std::string name;
  std::uint8_t glyph = ' ';
  int announceFlag = 0;         // 1 once the creature's tune has greeted this visit
  double creatureDamage = 0;    // hits taken by the creature this visit (halves count)
  double playerDamage = 0;      // hits taken by the player this visit
};

// What kind of display start-up found: "YES" colour (rooms in 40 columns),
// "NO" monochrome (80 columns, all in colour 7), "" neither.
struct DisplayState {
  std::string colorDisplay = "YES";
  bool textOnly = false;
  bool continuedGame = false;
};

struct Game {
  Game(Console& console, Speaker& speaker, GameOptions options)
      : console(console), speaker(speaker), options(std::move(options)) {}

  Console& console;
  Speaker& speaker;
  GameOptions options;
  Random random;

  LastingState lasting;
  RoomState room;
  PlayerState player;
  CreatureState creature;
  DisplayState display;

  std::string playerName;
  std::array<std::string, 10> helpKeyTexts{};  // the function keys as HELP lists them
  std::string commandLine;
  int commandLength = 0;  // kept alongside commandLine, not computed from it
  bool spiderGone = false;

  Clock& clock() { return console.GetClock(); }
};

}  // namespace morglub
