// The rules of each place or thing, as the table of PlaceRules.cpp lists them.
// A rule file defines the hooks it needs and nothing else.
#pragma once

#include "puzzles/PlaceRules.h"

namespace morglub {

struct Game;

// Dining room: the two halves have no wall between them; off the west half's
// right edge, or the east half's left edge, is the other half.
StepVerdict DiningRoomWestSide(Game& game);
StepVerdict DiningRoomEastSide(Game& game);

// The dark stairs of the storage room (the CANDLE) and the farm office (the LAMP).
StepVerdict StorageRoomStairs(Game& game);
StepVerdict FarmOfficeStairs(Game& game);

// The sewing room's pole: a slide with a falling whistle to the room below.
StepVerdict SewingRoomPole(Game& game);

// The tunnel's smoke, met by a step west into its column 11: deadly without
// the TOWEL.
void SmokeInTunnel(Game& game);

// The JAR carried out of a room counts as taken, for good.
void NoteJarTaken(Game& game);

// Each time the player leaves the grand hall the dead MONSTER may rise again,
// and the SWORD goes back to it unless it is carried or left in the court yard.
void MonsterMayRise(Game& game);
void SwordGoesBack(Game& game);

}  // namespace morglub
