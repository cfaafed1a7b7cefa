// The glyphs of the map that the game's rules look for, as they stand in the
// room table: walls, locked doors, stairs, the pole, and the player.
#pragma once

#include <cstdint>

namespace morglub::glyph {

inline constexpr std::uint8_t kWall = 178;        // ▓ walls and maze walls
inline constexpr std::uint8_t kLockedGate = 22;   // ▬ the court-yard gate
inline constexpr std::uint8_t kLockedDoor = 186;  // ║ the master bedroom's door
inline constexpr std::uint8_t kStairsUp = 'U';
inline constexpr std::uint8_t kStairsDown = 'D';
inline constexpr std::uint8_t kPole = 'P';         // the sewing room's way down
inline constexpr std::uint8_t kPlayerMarker = 5;  // ♣, drawn in white on black

}  // namespace morglub::glyph
