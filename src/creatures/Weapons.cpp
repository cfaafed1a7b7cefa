#include "creatures/Weapons.h"

namespace morglub {
namespace {

enum class Effect { Set, Add, SetAndStop };

struct WeaponRow {
  std::uint8_t weapon;    // glyph of the carried thing
  std::uint8_t creature;  // glyph of the creature it works on
  Effect effect;
  double power;
};

// One row per weapon and creature, in the order they are looked at for each
// slot. A KNIFE before the SWORD hits the FALCON full (0.5 set, then 0.5
// added); the SWORD first has its half wiped out by the KNIFE's "set".
constexpr WeaponRow kWeaponTable[] = {
    //  weapon            creature            effect             power
    {179 /* KNIFE */,   1 /* MONSTER */,   Effect::Set,        1.0},
    {179 /* KNIFE */,   132 /* FALCON */,  Effect::Set,        0.5},
    {92 /* HOE */,      21 /* SNAKE */,    Effect::Set,        1.0},
    {92 /* HOE */,      155 /* TRIBBLE */, Effect::Set,        0.5},
    {24 /* FLYFLAP */,  232 /* BEE */,     Effect::Set,        1.0},
    {157 /* SWORD */,   132 /* FALCON */,  Effect::Add,        0.5},
    {170 /* BROADAX */, 235 /* OGER */,    Effect::Set,        1.0},
    {170 /* BROADAX */, 155 /* TRIBBLE */, Effect::Add,        0.5},
    {173 /* STAKE */,   118 /* VAMPIRE */, Effect::Set,        1.0},
    {240 /* WHEAT */,   155 /* TRIBBLE */, Effect::SetAndStop, kTribbleTreat},
};

struct VerbRow {
  std::string_view name;
  StrikeVerbs verbs;
};

constexpr VerbRow kVerbTable[] = {
    {"FALCON", {"PECKED", "CLEAVED"}},  {"OGER", {"CLAWED", "AXED"}},      {"SNAKE", {"BIT", "CHOPPED"}},
    {"VAMPIRE", {"BIT", "SPIKED"}},     {"TRIBBLE", {"BIT", "CLOBBERED"}}, {"BEE", {"STUNG", "SWATTED"}},
    {"MONSTER", {"CUT", "STABBED"}},
};

// The MORGLUB, the SPIDER and the EDROID have no verbs of their own.
constexpr StrikeVerbs kPlainVerbs{"STRUCK", "STRUCK"};

}  // namespace

double WeaponPower(const std::array<std::uint8_t, kInventorySlots>& inventory, std::uint8_t creatureGlyph) {
  double power = 0;
  for (const std::uint8_t slot : inventory) {
    for (const WeaponRow& row : kWeaponTable) {
      if (row.weapon != slot || row.creature != creatureGlyph) continue;
      switch (row.effect) {
        case Effect::Set: power = row.power; break;
        case Effect::Add: power += row.power; break;
        case Effect::SetAndStop: return row.power;
      }
    }
  }
  return power;
}

StrikeVerbs StrikeVerbsOf(std::string_view name) {
  for (const VerbRow& row : kVerbTable) {
    if (row.name == name) return row.verbs;
  }
  return kPlainVerbs;
}

}  // namespace morglub
