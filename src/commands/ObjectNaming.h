// How a typed line names an object: by its end.
#pragma once

#include <string>

namespace morglub {

struct ObjectRow;

// Whether `line` ends with the object's name, counted over the length the
// name was first given: GET KNIFE, GETKNIFE and GET THE KNIFE all name the
// KNIFE, and a killed creature, whose name has grown "DEAD " in front, is
// named this way no more.
bool LineNames(const std::string& line, const ObjectRow& object);

}  // namespace morglub
