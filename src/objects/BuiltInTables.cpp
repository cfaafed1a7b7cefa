#include "objects/BuiltInTables.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "objects/GameFileFormat.h"

namespace morglub {

bool IsExcluded(std::string_view object, std::string_view room) {
  return std::any_of(kExclusions.begin(), kExclusions.end(),
                     [&](const Exclusion& e) { return e.object == object && e.room == room; });
}

bool IsShuffled(const BuiltInObject& source) {
  return source.location == kPlaceAnObject || source.location == kPlaceACreature;
}

ObjectTable BuiltInObjectTable() {
  ObjectTable table;
  for (int number = 1; number <= kObjectCount; ++number) {
    const BuiltInObject& source = BuiltInObjectOf(number);
    // The table is written as a game file writes it; the places still to be
    // shuffled are nowhere until the shuffle gives them one.
    const std::optional<Location> location = IsShuffled(source) ? Location::Nowhere() : LocationFromText(source.location);
    if (!location) throw std::logic_error("the built-in table names no place " + std::string(source.location));
    table[number] = ObjectRow{std::string(source.name),     source.glyph,
                              source.nameLength,            std::string(source.description),
                              std::string(source.homeRoom), *location,
                              source.row,                   source.col};
  }
  return table;
}

}  // namespace morglub
