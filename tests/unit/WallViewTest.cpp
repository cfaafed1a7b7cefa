// LOOK WALLS in every room, typed on the command line, as the message log
// writes it: game seconds since Enter, the screen row and column, the text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RoomEntryFixture.h"

namespace morglub::testing {
namespace {

struct WallViewCase {
  const char* room;
  const char* log;       // what the message log says from Enter on
  double secondsShown;   // game time until the command line is free again
};

std::ostream& operator<<(std::ostream& out, const WallViewCase& c) { return out << c.room; }

class WallViewTest : public ::testing::TestWithParam<WallViewCase> {
 protected:
  // Enters the room, types the line and runs it; returns the message log of
  // the run from Enter on.
  std::string Run(const std::string& room, const std::string& line) {
    f.game.playerName = "TESTER";
    f.Enter(room);
    const double start = f.clock.Now();
    std::string log = f.TypeLineLogged(line);
    seconds = f.clock.Now() - start;
    return log;
  }

  RoomEntryFixture f;
  double seconds = 0;
};

TEST_P(WallViewTest, LookWalls) {
  const WallViewCase& c = GetParam();
  EXPECT_EQ(Run(c.room, "LOOK WALLS"), c.log);
  EXPECT_DOUBLE_EQ(seconds, c.secondsShown);
  // Whatever was shown, the message lines are blank again afterwards.
  EXPECT_EQ(f.ScreenText(20, 3, 36), std::string(36, ' '));
  EXPECT_EQ(f.ScreenText(21, 3, 36), std::string(36, ' '));
}

// Every row of the fixture's object table is used up, worth 50: 1500 points.
// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryRoom, WallViewTest, ::testing::Values(
    WallViewCase{"G1",   "0.000 20 3 --CURRENT SCORE--\n"
                         "0.000 21 3 MORGLUB         1600\n"
                         "0.000 22 3 TESTER          1500\n",                   2.5},
    WallViewCase{"G2",   "0.000 21 3 YOU SEE THE ENTRANCE HALL\n",              1},
    WallViewCase{"G3",   "0.000 21 3 YOU SEE THE GRAND HALL\n",                 1},
    WallViewCase{"G4",   "0.000 21 3 YOU SEE THE SUN ROOM\n",                   1},
    WallViewCase{"G5",   "0.000 21 3 YOU SEE THE LADY'S PARLOR\n",              1},
    WallViewCase{"G6_1", "0.000 21 3 YOU SEE THE GARDEN\n",                     1},
    WallViewCase{"G6_2", "0.000 21 3 YOU SEE THE GARDEN\n",                     1},
    WallViewCase{"G7_1", "0.000 21 3 YOU SEE THE DINING ROOM\n",                1},
    WallViewCase{"G7_2", "0.000 21 3 YOU SEE THE DINING ROOM\n",                1},
    WallViewCase{"G8",   "0.000 21 3 YOU SEE THE LIBRARY\n",                    1},
    WallViewCase{"G9",   "0.000 21 3 TOWELS PROTECT FROM SMOKE\n",              1},
    WallViewCase{"G10",  "0.000 21 3 YOU SEE THE KITCHEN\n",                    1},
    WallViewCase{"G11",  "0.000 21 3 YOU SEE THE STORAGE ROOM\n",               1},
    WallViewCase{"G12",  "0.000 21 3 YOU SEE THE FARM OFFICE\n",                1},
    WallViewCase{"S1",   "0.000 21 3 YOU SEE THE RED ROOM\n",                   1},
    WallViewCase{"S2",   "0.000 21 3 YOU SEE THE 2ND LANDING\n",                1},
    WallViewCase{"S3",   "0.000 21 3 YOU SEE THE KIDS ROOM\n",                  1},
    WallViewCase{"S4",   "0.000 21 3 YOU SEE THE SOUTH BALCONY\n",              1},
    WallViewCase{"S5",   "0.000 21 3 YOU SEE THE GREEN ROOM\n",                 1},
    WallViewCase{"S6",   "0.000 21 3 YOU SEE THE FAMILY ROOM\n",                1},
    WallViewCase{"S7",   "0.000 21 3 YOU SEE THE GUEST ROOM\n",                 1},
    WallViewCase{"S8",   "0.000 21 3 YOU SEE THE NORTH BALCONY\n",              1},
    WallViewCase{"S9",   "0.000 21 3 YOU SEE THE SEWING ROOM\n",                1},
    WallViewCase{"S10",  "0.000 21 3 YOU SEE THE DRESSING ROOM\n",              1},
    WallViewCase{"S11",  "0.000 21 3 YOU SEE THE MASTER BEDROOM\n",             1},
    WallViewCase{"S12",  "0.000 21 3 YOU SEE THE MASTER STUDY\n",               1},
    WallViewCase{"WT",   "0.000 21 3 EDROIDS HATE BEES\n",                      1},
    WallViewCase{"ET",   "0.000 21 3 FEED MORGLUBS CORN\n",                     1},
    WallViewCase{"T1",   "0.000 21 3 YOU SEE THE TUNNEL\n",                     1},
    WallViewCase{"T2",   "0.000 21 3 the wall appear electric\n"
                         "1.000 21 3 they can kill you\n",                      2},
    WallViewCase{"T3",   "0.000 21 3 the wall appear electric\n"
                         "1.000 21 3 they can kill you\n",                      2},
    WallViewCase{"T4",   "0.000 21 3 YOU SEE THE PIT\n",                        1},
    WallViewCase{"T5",   "0.000 21 3 YOU SEE THE SMOKE HOUSE\n",                1},
    WallViewCase{"B1",   "0.000 21 3 YOU SEE THE BREEZE WAY\n",                 1},
    WallViewCase{"B2",   "0.000 21 3 YOU SEE THE GRAIN ELEVATOR\n",             1},
    WallViewCase{"B4",   "0.000 21 3 YOU SEE THE MORGLUB MAZE\n",               1},
    WallViewCase{"B5",   "0.000 21 3 YOU SEE THE PIG PARLOR\n",                 1},
    WallViewCase{"B6",   "0.000 21 3 entrance to the underworld\n",             2}),
    [](const ::testing::TestParamInfo<WallViewCase>& info) { return std::string(info.param.room); });
// clang-format on

}  // namespace
}  // namespace morglub::testing
