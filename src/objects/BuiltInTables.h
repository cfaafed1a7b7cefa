// The object data built into the game: the starting object table, the places
// where the new-game shuffle may hide objects, the rooms it may give to the
// wandering creatures, and the rooms certain objects must never go to.
// Only the shuffle reads these; play always works on a table loaded from a
// game file.
#pragma once

#include <array>
#include <string_view>

#include "state/ObjectTable.h"

namespace morglub {

// Location codes that only the built-in table uses: the shuffle replaces them.
inline constexpr std::string_view kPlaceAnObject = "X";
inline constexpr std::string_view kPlaceACreature = "M";
// HomeRoom of every object.
inline constexpr std::string_view kNoHomeRoom = "X";

// One row of the built-in object table, fields in game-file order.
struct BuiltInObject {
  std::string_view name;
  int glyph;
  int nameLength;
  std::string_view description;
  std::string_view homeRoom;
  std::string_view location;
  int row;
  int col;
};

// clang-format off
inline constexpr std::array<BuiltInObject, kObjectCount> kBuiltInObjects = {{
    // name        glyph len  description               home  location  row col
    {"KNIFE",       179, 5,  "SHARP",                  "X",  "G2",      6,  3},   // 1
    {"CANDLE",      161, 6,  "LIT",                    "X",  "X",       0,  0},   // 2
    {"TOWEL",       219, 5,  "LIKE SILK",              "X",  "X",       0,  0},   // 3
    {"LAMP",         15, 4,  "BRIGHT",                 "X",  "X",       0,  0},   // 4
    {"DIAMOND",       4, 7,  "LIKE 2 KARROTS",         "X",  "X",       0,  0},   // 5
    {"VAMPIRE",     118, 7,  "BAT",                    "X",  "M",       3, 10},   // 6
    {"FLASK",        23, 5,  "GOLD",                   "X",  "X",       0,  0},   // 7
    {"JAR",         163, 3,  "LIKE A BEE HIVE",        "X",  "G6_1",    9, 18},   // 8
    {"HOE",          92, 3,  "RUSTY",                  "X",  "X",       0,  0},   // 9
    {"SANDWICH",    239, 8,  "LIKE HAM ON RYE",        "X",  "X",       0,  0},   // 10
    {"MONSTER",       1, 7,  "BLUE DEVIL",             "G3", "G3",      3,  1},   // 11
    {"SWORD",       157, 5,  "MAGICAL",                "X",  " ",       0,  0},   // 12
    {"BEE",         232, 3,  "KILLER BEE",             "X",  "M",       6, 15},   // 13
    {"SNAKE",        21, 5,  "COPPER HEAD",            "X",  "M",       4,  3},   // 14
    {"ROSE",        244, 4,  "LIKE A CANDY CANE ROSE", "X",  "X",       0,  0},   // 15
    {"GOLDKEY",     226, 7,  "LARGE",                  "X",  "T5",      2, 19},   // 16
    {"SILVERKEY",   231, 9,  "SMALL",                  "X",  "B6",      2, 19},   // 17
    {"WHEAT",       240, 5,  "NUTRITIOUS",             "X",  "X",       0,  0},   // 18
    {"STAKE",       173, 5,  "WOODEN",                 "X",  "X",       0,  0},   // 19
    {"TRIBBLE",     155, 7,  "FUZZY BALL",             "X",  "M",       4,  3},   // 20
    {"OGER",        235, 4,  "SLIMEY MASS",            "X",  "M",       3,  3},   // 21
    {"FLYFLAP",      24, 7,  "KILLS INSECTS",          "X",  "X",       0,  0},   // 22
    {"LOCKET",        3, 6,  "like underworld key",    "X",  "T2",     10,  6},   // 23
    {"MORGLUB",       2, 7,  "1/2 PIG & 1/2 BEAR",     "B6", "B6",      5, 19},   // 24
    {"SPIDER",       42, 7,  "BLACK WIDOW",            "T2", "T2",      1,  6},   // 25
    {"EDROID",      153, 6,  "DRAGON",                 "T5", "T5",      5, 15},   // 26
    {"CORN",         17, 4,  "CORN COB",               "X",  "X",       0,  0},   // 27
    {"BROADAX",     170, 7,  "DEADLY",                 "X",  "X",       0,  0},   // 28
    {"MATCH",       186, 5,  "KITCHEN MATCH",          "X",  "X",       0,  0},   // 29
    {"FALCON",      132, 6,  "ATLANTA FALCON",         "X",  "M",       5,  2},   // 30
}};
// clang-format on

// A cell where the shuffle may put an object.
struct Place {
  std::string_view room;
  int row;
  int col;
};

inline constexpr int kPlaceCount = 28;

// clang-format off
inline constexpr std::array<Place, kPlaceCount> kPlacementTable = {{
    {"S1",    6,  2},  // 1
    {"S7",   10,  1},  // 2
    {"G4",    8,  2},  // 3
    {"G7_2",  7,  9},  // 4
    {"G10",   1,  7},  // 5
    {"G9",    4, 18},  // 6
    {"G7_1",  7, 10},  // 7
    {"G5",    1,  3},  // 8
    {"S3",    7,  4},  // 9
    {"B2",    2, 19},  // 10
    {"S8",    9,  3},  // 11
    {"S9",    9,  2},  // 12
    {"S12",  10,  7},  // 13
    {"S11",   5,  5},  // 14
    {"S5",    1,  3},  // 15
    {"S6",    5,  5},  // 16
    {"G8",    2, 15},  // 17
    {"S6",    1,  3},  // 18
    {"G12",  10, 12},  // 19
    {"G5",    9,  7},  // 20
    {"G5",    1, 20},  // 21
    {"G5",    3, 12},  // 22
    {"WT",    9,  2},  // 23
    {"S10",  10,  2},  // 24
    {"ET",    8,  2},  // 25
    {"G8",    6, 10},  // 26
    {"G11",   4,  3},  // 27
    {"S1",    1,  3},  // 28
}};
// clang-format on

// A room the shuffle may give to a wandering creature, and the home room that
// goes with it (always the same room).
struct CreatureRoom {
  std::string_view room;
  std::string_view homeRoom;
};

inline constexpr int kCreatureRoomCount = 10;

inline constexpr std::array<CreatureRoom, kCreatureRoomCount> kCreatureRoomTable = {{
    {"G4", "G4"}, {"ET", "ET"}, {"S3", "S3"}, {"S9", "S9"}, {"S10", "S10"},
    {"B2", "B2"}, {"G6_2", "G6_2"}, {"G6_1", "G6_1"}, {"T4", "T4"}, {"G9", "G9"},
}};

// A room the shuffle never puts the named object in.
struct Exclusion {
  std::string_view object;
  std::string_view room;
};

// clang-format off
inline constexpr std::array<Exclusion, 22> kExclusions = {{
    {"CANDLE", "B2"}, {"CANDLE", "S12"}, {"CANDLE", "ET"}, {"CANDLE", "G12"},
    {"TOWEL", "G12"}, {"TOWEL", "ET"}, {"TOWEL", "S12"}, {"TOWEL", "B2"},
    {"LAMP", "B2"},
    {"HOE", "S12"}, {"HOE", "G12"}, {"HOE", "G4"}, {"HOE", "B2"}, {"HOE", "ET"},
    {"BROADAX", "B2"}, {"BROADAX", "G12"}, {"BROADAX", "S12"}, {"BROADAX", "ET"},
    {"STAKE", "ET"}, {"STAKE", "B2"}, {"STAKE", "G12"}, {"STAKE", "S12"},
}};
// clang-format on

bool IsExcluded(std::string_view object, std::string_view room);

// Row `number` (1..30) of the built-in table.
inline const BuiltInObject& BuiltInObjectOf(int number) { return kBuiltInObjects.at(static_cast<std::size_t>(number - 1)); }

// Whether the shuffle places the row: an "X" object or an "M" creature.
bool IsShuffled(const BuiltInObject& source);

// The built-in table as game rows; the rows the shuffle places are nowhere yet.
ObjectTable BuiltInObjectTable();

}  // namespace morglub
