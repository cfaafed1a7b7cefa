#include "creatures/CreatureMoves.h"

#include <string>

#include "creatures/Combat.h"
#include "creatures/Spider.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// A live creature greets the player once a visit, in the background.
constexpr std::string_view kAnnounceTune = "MB L4C L8A L2B";

// Confined creatures stand in column 15 or to the right of it.
constexpr int kConfinedFirstCol = 15;

bool IsFree(const RoomState& room, int row, int col) { return room.featureGrid[row][col] == kFree; }

bool IsConfinedRoom(const RoomCode& code) { return code == place::kBarn || code == place::kSmokeHouse; }

// Whose strike comes next is 1 or 2; anything else is the creature's.
void SettleStrikeTurn(CreatureState& creature) {
  if (creature.strikeTurn > 2 || creature.strikeTurn < 1) creature.strikeTurn = 2;
}

void ActAs(Game& game, int number) {
  const ObjectRow& row = game.lasting.objects[number];
  CreatureState& creature = game.creature;
  creature.index = number;
  creature.name = row.ShownName();
  creature.glyph = static_cast<std::uint8_t>(row.glyph);
}

// A body blocks the player where it lies.
void BlockWithBody(Game& game) {
  CreatureState& creature = game.creature;
  game.room.featureGrid[creature.row][creature.col] = creature.glyph;
}

void EraseCreature(Game& game) {
  const CreatureState& creature = game.creature;
  DrawCell(game.console, creature.row, creature.col, ' ');
  game.room.ClearCell({creature.row, creature.col});
}

void DrawCreature(Game& game) {
  const CreatureState& creature = game.creature;
  DrawCell(game.console, creature.row, creature.col, creature.glyph);
  game.room.PutBlocking({creature.row, creature.col}, creature.glyph, creature.name);
}

bool OnPlayersCell(const CreatureState& creature, const PlayerState& player) {
  return creature.row == player.row && creature.col == player.col;
}

// The first row of the table whose home is `room`; 0 when none.
int RoomCreatureNumber(const ObjectTable& objects, const RoomCode& room) {
  for (int number = 1; number <= kObjectCount; ++number) {
    if (objects[number].homeRoom == room) return number;
  }
  return 0;
}

// The row step, then the column step on the row reached; a step into a
// blocked cell is not taken, and the edges of the room are never passed.
void StepTowardPlayer(Game& game) {
  CreatureState& creature = game.creature;
  const PlayerState& player = game.player;
  const RoomState& room = game.room;
  if (creature.row < player.row && creature.row + 1 <= kGridRows && IsFree(room, creature.row + 1, creature.col)) {
    ++creature.row;
  }
  if (creature.row > player.row && creature.row - 1 >= 0 && IsFree(room, creature.row - 1, creature.col)) {
    --creature.row;
  }
  if (creature.col < player.col && creature.col + 1 <= kGridCols && IsFree(room, creature.row, creature.col + 1)) {
    ++creature.col;
  }
  if (creature.col > player.col && creature.col - 1 >= 0 && IsFree(room, creature.row, creature.col - 1)) {
    --creature.col;
  }
}

}  // namespace

void GiveCreatureTurns(Game& game) {
  // Asked once for the whole round: a turn that ends the creature does not
  // stop the slots after it; one that ends the player does.
  if (game.creature.row <= 0) return;
  for (const std::optional<RoomCode>& slot : game.lasting.creatureSlots) {
    if (slot != game.currentRoom()) continue;
    CreatureTurn(game);
    if (game.outcome.Pending()) return;
  }
}

void CreatureTurn(Game& game) {
  if (IsConfinedRoom(game.currentRoom())) {
    ConfinedTurn(game);
    return;
  }
  CreatureState& creature = game.creature;
  const int number = RoomCreatureNumber(game.lasting.objects, game.currentRoom());
  if (number == 0) return;
  if (game.lasting.objects[number].IsDead() || creature.row == 0) creature.announceFlag = 1;
  if (creature.announceFlag == 0) {
    game.narration->TunePlayed(Tune::CreatureCalls);
    game.speaker.PlayTune(kAnnounceTune);
    creature.announceFlag = 1;
  }
  ActAs(game, number);
  if (SpiderHeartBreaks(game.lasting.objects, game.currentRoom())) {
    BrokenHeart(game);
    creature.row = 0;  // it moves no more this visit
    return;
  }
  if (game.lasting.objects[number].IsDead()) {
    BlockWithBody(game);
    creature.row = 0;
    return;
  }
  SettleStrikeTurn(creature);
  if (creature.row == 0) return;

  EraseCreature(game);
  const int oldRow = creature.row;
  const int oldCol = creature.col;
  StepTowardPlayer(game);
  if (!IsFree(game.room, creature.row, creature.col)) {
    creature.row = oldRow;
    creature.col = oldCol;
  }
  DrawCreature(game);
  game.narration->CreatureMoved();
  if (OnPlayersCell(game.creature, game.player)) FightRound(game);
}

void ConfinedTurn(Game& game) {
  CreatureState& creature = game.creature;
  const PlayerState& player = game.player;
  SettleStrikeTurn(creature);
  const int number = game.currentRoom() == place::kSmokeHouse ? object::kEdroid : object::kMorglub;
  ActAs(game, number);
  if (game.lasting.objects[number].IsDead()) {
    BlockWithBody(game);
    return;
  }
  EraseCreature(game);
  if (creature.row < player.row) ++creature.row;
  if (creature.row > player.row) --creature.row;
  // Four tests, each on the column the one before left: the creature steps
  // out of column 15 toward a player further right, and steps back to 15
  // for a player in that column.
  int& col = creature.col;
  if (col == player.col && col == kConfinedFirstCol) ++col;
  if (col < player.col && col == kConfinedFirstCol) ++col;
  if (col < player.col && col >= kConfinedFirstCol + 1) ++col;
  if (col > player.col && col >= kConfinedFirstCol + 1) --col;
  // A blocked cell is not drawn on, but the creature stands there all the same.
  if (IsFree(game.room, creature.row, creature.col)) DrawCreature(game);
  game.narration->CreatureMoved();
  if (OnPlayersCell(game.creature, game.player)) FightRound(game);
}

}  // namespace morglub
