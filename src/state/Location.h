// Where a thing of the object table is: in a room, carried by the player,
// used up, gone to the U-world, or nowhere (the SWORD before the MONSTER
// drops it).
#pragma once

#include <string_view>
#include <utility>

#include "state/Places.h"

namespace morglub {

class Location {
 public:
  enum class Kind { InRoom, Carried, UsedUp, Underworld, Nowhere };

  static Location In(RoomCode room) { return Location(Kind::InRoom, std::move(room)); }
  static Location Carried() { return Location(Kind::Carried); }
  static Location UsedUp() { return Location(Kind::UsedUp); }
  static Location Underworld() { return Location(Kind::Underworld); }
  static Location Nowhere() { return Location(Kind::Nowhere); }

  Location() = default;  // nowhere

  Kind kind() const { return kind_; }
  bool Is(Kind kind) const { return kind_ == kind; }
  // Whether the thing lies in the room `room`.
  bool IsIn(std::string_view room) const { return kind_ == Kind::InRoom && room_ == room; }
  // The room it lies in; empty when it is in none.
  const RoomCode& room() const { return room_; }

  friend bool operator==(const Location&, const Location&) = default;

 private:
  explicit Location(Kind kind, RoomCode room = {}) : kind_(kind), room_(std::move(room)) {}

  Kind kind_ = Kind::Nowhere;
  RoomCode room_;
};

}  // namespace morglub
