// What the player fights with: the weapon table and the strike verbs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/RoomState.h"

namespace morglub {

// Only exactly this power is a full blow; half of it counts as no weapon.
inline constexpr double kFullBlow = 1.0;
// What WHEAT is worth against the TRIBBLE: not a blow but a gift.
inline constexpr double kTribbleTreat = 5.0;

// The power of the player's blow against the creature with `creatureGlyph`,
// from the carrying slots in order: some weapons set the power, some add to
// it, and WHEAT ends the look at once.
double WeaponPower(const std::array<std::uint8_t, kInventorySlots>& inventory, std::uint8_t creatureGlyph);

struct StrikeVerbs {
  std::string_view creature;  // THE OGER CLAWED YOU
  std::string_view player;    // YOU AXED THE OGER, with a full blow only
};

// The verbs of a fight with the creature named `name`.
StrikeVerbs StrikeVerbsOf(std::string_view name);

}  // namespace morglub
