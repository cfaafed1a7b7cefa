// The codes a game file may hold where a room or a place is named.
#pragma once

#include <string_view>

namespace morglub {

// Places that are not rooms: carried, used up, gone to the U-world, nowhere.
inline constexpr std::string_view kCarried = "MAN";
inline constexpr std::string_view kUsedUp = "D";
inline constexpr std::string_view kUnderworld = "U1";
inline constexpr std::string_view kNowhere = " ";
// The room of a finished game: the player has walked out of the gate.
inline constexpr std::string_view kWalkedOut = "END";

// Whether `code` names one of the 38 rooms of the room table.
bool IsRoomCode(std::string_view code);
// A Location that is not a room: "MAN", "D", "U1" or " ".
bool IsOffRoomLocation(std::string_view code);

}  // namespace morglub
