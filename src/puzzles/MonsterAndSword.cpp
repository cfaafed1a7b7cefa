// The MONSTER of the grand hall does not stay dead, and the SWORD that kills
// it goes back to it unless the player keeps it or leaves it in the court yard.
#include "puzzles/Rules.h"
#include "state/Game.h"

namespace morglub {

void MonsterMayRise(Game& game) {
  if (game.player.roomLeft != place::kGrandHall) return;
  GameHeader& header = game.lasting.header;
  ObjectRow& monster = game.lasting.objects[object::kMonster];
  header.swordState = static_cast<int>(5 * game.random.Next()) + 1;
  if (header.swordState >= 4 && monster.IsDeadOne(kMonsterName)) {
    monster.dead = false;
    header.swordState = 1;
  }
}

void SwordGoesBack(Game& game) {
  ObjectTable& objects = game.lasting.objects;
  ObjectRow& sword = objects[object::kSword];
  if (sword.location.Is(Location::Kind::Carried) || sword.location.IsIn(place::kCourtYard)) return;
  sword.location = Location::In(RoomCode(place::kGrandHall));
  sword.row = objects[object::kMonster].row;
  sword.col = objects[object::kMonster].col;
  game.lasting.header.swordState = 0;
}

}  // namespace morglub
