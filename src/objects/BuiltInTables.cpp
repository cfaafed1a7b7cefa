#include "objects/BuiltInTables.h"

#include <algorithm>
#include <string>

namespace morglub {

bool IsExcluded(std::string_view object, std::string_view room) {
  return std::any_of(kExclusions.begin(), kExclusions.end(),
                     [&](const Exclusion& e) { return e.object == object && e.room == room; });
}

ObjectTable BuiltInObjectTable() {
  ObjectTable table;
  for (int number = 1; number <= kObjectCount; ++number) {
    const BuiltInObject& source = kBuiltInObjects[static_cast<std::size_t>(number - 1)];
    table[number] = ObjectRow{std::string(source.name),     source.glyph,
                              source.nameLength,            std::string(source.description),
                              std::string(source.homeRoom), std::string(source.location),
                              source.row,                   source.col};
  }
  return table;
}

}  // namespace morglub
