#include "creatures/Deaths.h"

#include <string>
#include <string_view>

#include "console/Waits.h"
#include "creatures/RoomSlots.h"
#include "state/Game.h"
#include "world/MapGlyphs.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The victory: the settings, then the melody in the foreground and once more
// in the background while play goes on.
constexpr std::string_view kVictoryMelody = "G4. A4 B8 O3 C4.O2 B4 A8 G4 A8 G4 E8 D4. C4.";
constexpr std::string_view kVictorySettings = "MF" "T140" "MN" "MF";

// The funeral march, in five pieces played one after the other.
constexpr std::string_view kFuneralTunes[] = {
    "MF T120" "MN",
    "O3L8C.L16C" "L2F.L8C.L16F",
    "L2A.L8C.L16F" "L4A" "L8C." "L16F" "L4A" "L8C." "L16F" "L2A.",
    "O3" "L8F.L16A" "ML" "O4L2C" "MN" "O3L4AL4FL2C.",
    "O3L8C.L16C" "ML" "L1F" "MN" "L4F",
};

// The STAKE stays in the VAMPIRE's heart.
constexpr std::string_view kStakeInHeart = "WOODEN STAKE";

bool IsFree(const RoomState& room, int row, int col) {
  return InsideRoom(row, col) && room.featureGrid[row][col] == kFree;
}

// A body killed on the player's cell is laid on a free neighbour: up, down,
// left, right. Up and down are tried only off the side walls' columns, left
// and right only off the top and bottom rows; with none free it stays.
void LayBodyOffPlayer(Game& game) {
  CreatureState& creature = game.creature;
  const PlayerState& player = game.player;
  if (creature.row != player.row || creature.col != player.col) return;
  const bool upDown = player.col > 1 && player.col < kGridCols;
  const bool leftRight = player.row > 1 && player.row < kGridRows;
  struct Side {
    bool tried;
    MapCell step;
  };
  const Side sides[] = {{upDown, {-1, 0}}, {upDown, {+1, 0}}, {leftRight, {0, -1}}, {leftRight, {0, +1}}};
  for (const Side& side : sides) {
    const MapCell cell = MapCell{creature.row, creature.col} + side.step;
    if (side.tried && IsFree(game.room, cell.row, cell.col)) {
      creature.row = cell.row;
      creature.col = cell.col;
      return;
    }
  }
}

// The MONSTER that still guards the SWORD drops it on its body; any other
// creature's body is itself what lies there.
void LeaveWhatTheBodyHolds(Game& game) {
  const CreatureState& creature = game.creature;
  RoomState& room = game.room;
  ObjectTable& objects = game.lasting.objects;
  if (game.currentRoom() == place::kGrandHall && game.lasting.header.swordState == 0) {
    room.hidingPlaces[kBodyHidingPlace] = HidingPlace{"MONSTER", "SWORD"};
    room.roomGrid[creature.row][creature.col] = objects.GlyphOf(object::kSword);
    ObjectRow& sword = objects[object::kSword];
    sword.location = Location::In(RoomCode(place::kGrandHall));
    sword.row = creature.row;
    sword.col = creature.col;
  } else {
    room.hidingPlaces[kBodyHidingPlace] = HidingPlace{creature.name, DeadName(creature.name)};
    room.roomGrid[creature.row][creature.col] = creature.glyph;
  }
}

void DriveStakeIn(Game& game) {
  ObjectTable& objects = game.lasting.objects;
  const ObjectRow& vampire = objects[object::kVampire];
  ObjectRow& stake = objects[object::kStake];
  stake.location = Location::UsedUp();
  stake.row = vampire.row;
  stake.col = vampire.col;
  objects[object::kVampire].description = std::string(kStakeInHeart);
  const std::uint8_t stakeGlyph = objects.GlyphOf(object::kStake);
  for (std::uint8_t& slot : game.room.inventory) {
    if (slot == stakeGlyph) slot = kFree;
  }
}

}  // namespace

void KillCreature(Game& game) {
  CreatureState& creature = game.creature;
  RoomState& room = game.room;
  const PlayerState& player = game.player;
  Speaker& speaker = game.speaker;

  game.narration->TunePlayed(Tune::Victory);
  speaker.PlayTune(kVictorySettings);
  speaker.PlayTune("MF O2" + std::string(kVictoryMelody));
  speaker.PlayTune("MB O2" + std::string(kVictoryMelody));

  room.ClearCell({player.row, player.col});
  LayBodyOffPlayer(game);
  LeaveWhatTheBodyHolds(game);

  // The confined creatures are known by their room, whoever acted last.
  if (game.currentRoom() == place::kSmokeHouse) creature.index = object::kEdroid;
  if (game.currentRoom() == place::kBarn) creature.index = object::kMorglub;
  ObjectRow& dead = game.lasting.objects[creature.index];
  const bool inItsHome = dead.homeRoom == game.currentRoom();
  if (inItsHome) {
    // A body killed once more (the bees let loose on a dead EDROID) is
    // named dead twice.
    if (dead.dead) dead.name = dead.ShownName();
    dead.dead = true;
    dead.nameLength = static_cast<int>(dead.ShownName().size());
    dead.row = creature.row;
    dead.col = creature.col;
  }

  Notice(game.console, "YOU KILLED THE " + creature.name + "   ");
  if (creature.name == "VAMPIRE") DriveStakeIn(game);
  EmptyRoomSlots(game);

  creature.fightWon = true;
  room.featureGrid[creature.row][creature.col] = kFree;
  room.nameGrid[creature.row][creature.col] = DeadName(creature.name);
  DrawCell(game.console, player.row, player.col, glyph::kPlayerMarker);
  if (inItsHome) {
    DrawCell(game.console, creature.row, creature.col, static_cast<std::uint8_t>(dead.glyph));
    room.featureGrid[creature.row][creature.col] = static_cast<std::uint8_t>(dead.glyph);
    room.nameGrid[creature.row][creature.col] = dead.ShownName();
    room.deadDescription = dead.description;
  }
  WaitThenClearMessageLines(game.console);
}

void PlayerKilled(Game& game) {
  game.inPlay = false;  // lost, even if the player leaves before the end
  game.narration->TunePlayed(Tune::FuneralMarch);
  for (const std::string_view tune : kFuneralTunes) game.speaker.PlayTune(tune);
  Notice(game.console, "THE " + game.creature.name + " KILLED YOU");
  WaitThenClearMessageLines(game.console);
  // A lost game ends as a quit one does: the beaten screen, nothing saved.
  game.outcome.RequestEnding(Ending::Killed);
}

}  // namespace morglub
