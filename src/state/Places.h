// The places the game's rules name: the rooms that have rules of their own,
// and the way out through the gate.
#pragma once

#include <string>
#include <string_view>

namespace morglub {

// A room's short code ("G1", "S9", "T2", ...), or "END", the way out.
using RoomCode = std::string;

namespace place {

// Rooms with rules of their own.
inline constexpr std::string_view kCourtYard = "G1";
inline constexpr std::string_view kGrandHall = "G3";
inline constexpr std::string_view kRoseGarden = "G6_1";  // the garden half whose roses LOOK describes
inline constexpr std::string_view kSouthBalcony = "S4";  // over the garden's jar
inline constexpr std::string_view kNorthBalcony = "S8";  // over the roses
inline constexpr std::string_view kMasterBedroom = "S11";  // its right-hand door is locked
inline constexpr std::string_view kDiningRoomEast = "G7_1";  // the two halves of the dining
inline constexpr std::string_view kDiningRoomWest = "G7_2";  // room have no wall between them
inline constexpr std::string_view kStorageRoom = "G11";
inline constexpr std::string_view kFarmOffice = "G12";
inline constexpr std::string_view kSewingRoom = "S9";
inline constexpr std::string_view kTunnel = "T1";  // smoke west of its middle
inline constexpr std::string_view kRedMazeWest = "T2";
inline constexpr std::string_view kRedMazeEast = "T3";
inline constexpr std::string_view kSmokeHouse = "T5";  // the EDROID's room
inline constexpr std::string_view kMorglubMaze = "B4";
inline constexpr std::string_view kBarn = "B6";

// The way out through the court-yard gate: the ending, not a room.
inline constexpr std::string_view kWalkedOut = "END";

}  // namespace place
}  // namespace morglub
