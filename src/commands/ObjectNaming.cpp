#include "commands/ObjectNaming.h"

#include <algorithm>

#include "state/ObjectTable.h"

namespace morglub {

bool LineNames(const std::string& line, const ObjectRow& object) {
  // A line shorter than the name is compared whole, and so cannot match.
  const auto length = static_cast<std::size_t>(std::max(object.nameLength, 0));
  const std::size_t take = std::min(length, line.size());
  return line.compare(line.size() - take, take, object.ShownName()) == 0;
}

}  // namespace morglub
