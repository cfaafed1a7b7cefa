#include "objects/Shuffle.h"

#include <array>
#include <stdexcept>
#include <string>

#include "console/RunTimeFailure.h"
#include "objects/BuiltInTables.h"
#include "objects/GameFile.h"
#include "objects/GameFileFormat.h"

namespace morglub {
namespace {

constexpr int kSecondsPerMinute = 60;

// A whole number 1..count from one draw; a draw that falls outside (which a
// draw in [0, 1) never does) is drawn again.
int DrawNumber(const std::function<double()>& nextFraction, int count) {
  while (true) {
    const int k = static_cast<int>(nextFraction() * count + 1);
    if (k >= 1 && k <= count) return k;
  }
}

class Shuffler {
 public:
  explicit Shuffler(const std::function<double()>& nextFraction) : nextFraction_(nextFraction) {}

  void PlaceCreature(ObjectRow& row) {
    int k = 0;
    do {
      k = DrawNumber(nextFraction_, kCreatureRoomCount);
    } while (creatureRoomUsed_[Index(k)]);
    const CreatureRoom& room = kCreatureRoomTable[Index(k)];
    row.location = Location::In(RoomCode(room.room));
    row.homeRoom = room.homeRoom;
    creatureRoomUsed_[Index(k)] = true;
  }

  void PlaceObject(ObjectRow& row) {
    int k = 0;
    do {
      k = DrawNumber(nextFraction_, kPlaceCount);
    } while (placeUsed_[Index(k)] || IsExcluded(row.name, kPlacementTable[Index(k)].room));
    const Place& place = kPlacementTable[Index(k)];
    row.location = Location::In(RoomCode(place.room));
    row.row = place.row;
    row.col = place.col;
    placeUsed_[Index(k)] = true;
  }

 private:
  static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }

  const std::function<double()>& nextFraction_;
  std::array<bool, kCreatureRoomCount> creatureRoomUsed_{};
  std::array<bool, kPlaceCount> placeUsed_{};
};

}  // namespace

ObjectTable ShuffledObjectTable(const std::function<double()>& nextFraction) {
  ObjectTable table = BuiltInObjectTable();
  Shuffler shuffler(nextFraction);
  for (int number = 1; number <= kObjectCount; ++number) {
    const BuiltInObject& source = BuiltInObjectOf(number);
    ObjectRow& row = table[number];
    if (source.location == kPlaceACreature && row.homeRoom == kNoHomeRoom && row.row != 0) shuffler.PlaceCreature(row);
    if (source.location == kPlaceAnObject) shuffler.PlaceObject(row);
  }
  return table;
}

LastingState ShuffleObjects(Random& random, int seconds, GameFolder& folder) {
  if (seconds < 0 || seconds >= kSecondsPerMinute) {
    throw std::out_of_range("the shuffle's seconds must be 0..59, not " + std::to_string(seconds));
  }
  random.Seed(static_cast<std::uint32_t>(seconds));
  LastingState start;
  start.objects = ShuffledObjectTable([&random] { return random.Next(); });
  RebuildCreatureSlots(start.objects, start.creatureSlots);
  // Only a starting file of ours (left by a game stopped half-way) is
  // replaced; anything else of that name is the player's, and the game
  // starts from the state in memory all the same.
  // The file is only scratch: where it cannot be written (a full disk, a
  // folder that cannot be written) the game is played from memory all the
  // same, and a SAVE later says why it fails.
  if (folder.KindOf(kStartingGameFileName) == EntryKind::Missing || HoldsGameFile(folder, kStartingGameFileName)) {
    try {
      SaveObjects(folder, kStartingGameFileName, start, Durability::Scratch);
    } catch (const WriteFailure&) {
    }
  }
  return start;
}

}  // namespace morglub
