// The thirty rows of things and creatures, numbered as the game addresses them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/Location.h"
#include "state/Places.h"

namespace morglub {

// The name a killed creature is shown and listed by.
inline std::string DeadName(std::string_view name) { return "DEAD " + std::string(name); }

struct ObjectRow {
  std::string name;         // as first given, without the "DEAD " of a killed creature
  int glyph = 32;           // code page 437 code of its mark on the map
  int nameLength = 0;       // length of the name as first given, or as the killing left it
  std::string description;  // what LOOK says of it
  std::string homeRoom;     // "X" for objects; a creature's room
  Location location;
  int row = 0;              // grid cell in its room, 0 when not on a cell
  int col = 0;
  bool dead = false;        // a killed creature: it keeps its row, shown as "DEAD " and its name

  bool IsCreature() const { return location.IsIn(homeRoom); }
  bool IsDead() const { return dead; }
  // Whether this is the creature `creatureName`, killed.
  bool IsDeadOne(std::string_view creatureName) const { return dead && name == creatureName; }
  // The name as the screen shows it and as LOOK and GET compare it.
  std::string ShownName() const { return dead ? DeadName(name) : name; }
  friend bool operator==(const ObjectRow&, const ObjectRow&) = default;
};

inline constexpr int kObjectCount = 30;

// Rows are numbered 1..30, as the rest of the game addresses them.
class ObjectTable {
 public:
  ObjectRow& operator[](int number) { return rows_.at(static_cast<std::size_t>(number - 1)); }
  const ObjectRow& operator[](int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  friend bool operator==(const ObjectTable&, const ObjectTable&) = default;

  // The mark of thing `number` on the map.
  std::uint8_t GlyphOf(int number) const { return static_cast<std::uint8_t>((*this)[number].glyph); }

 private:
  std::array<ObjectRow, kObjectCount> rows_{};
};

// Creatures whose rules ask for them by name.
inline constexpr std::string_view kMonsterName = "MONSTER";
inline constexpr std::string_view kVampireName = "VAMPIRE";
inline constexpr std::string_view kSpiderName = "SPIDER";

// Row numbers that the game addresses directly.
namespace object {
inline constexpr int kCandle = 2;
inline constexpr int kTowel = 3;
inline constexpr int kLamp = 4;
inline constexpr int kVampire = 6;
inline constexpr int kJar = 8;
inline constexpr int kMonster = 11;
inline constexpr int kSword = 12;
inline constexpr int kGoldKey = 16;
inline constexpr int kSilverKey = 17;
inline constexpr int kWheat = 18;
inline constexpr int kStake = 19;
inline constexpr int kTribble = 20;
inline constexpr int kLocket = 23;
inline constexpr int kMorglub = 24;
inline constexpr int kEdroid = 26;
inline constexpr int kCorn = 27;
}  // namespace object

}  // namespace morglub
