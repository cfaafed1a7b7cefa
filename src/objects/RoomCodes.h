// The codes a game file may hold where a room or a place is named, and the
// size of a room's grid of cells.
#pragma once

#include <array>
#include <string_view>

namespace morglub {

inline constexpr std::array<std::string_view, 38> kRoomCodes = {
    "G1",  "G2",  "G3",  "G4",  "G5",  "G6_1", "G6_2", "G7_1", "G7_2", "G8",  "G9", "G10", "G11",
    "G12", "S1",  "S2",  "S3",  "S4",  "S5",   "S6",   "S7",   "S8",   "S9",  "S10", "S11", "S12",
    "WT",  "ET",  "T1",  "T2",  "T3",  "T4",   "T5",   "B1",   "B2",   "B4",  "B5", "B6"};

// Places that are not rooms: carried, used up, gone to the U-world, nowhere.
inline constexpr std::string_view kCarried = "MAN";
inline constexpr std::string_view kUsedUp = "D";
inline constexpr std::string_view kUnderworld = "U1";
inline constexpr std::string_view kNowhere = " ";
// The room of a finished game: the player has walked out of the gate.
inline constexpr std::string_view kWalkedOut = "END";

// Room cells are rows 1..kRoomRows and columns 1..kRoomCols; 0 is the wall.
inline constexpr int kRoomRows = 10;
inline constexpr int kRoomCols = 20;

bool IsRoomCode(std::string_view code);
// A Location that is not a room: "MAN", "D", "U1" or " ".
bool IsOffRoomLocation(std::string_view code);

}  // namespace morglub
