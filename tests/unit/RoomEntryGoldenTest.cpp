// Whole screens of entered rooms against stored dumps (glyphs, then attribute
// bytes). Run with UPDATE_GOLDEN=1 to rewrite the dumps from this build; read
// the diff before committing one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "RoomEntryFixture.h"
#include "frontends/headless/ScreenDump.h"

namespace morglub::testing {
namespace {

const std::filesystem::path kGoldenFolder = std::filesystem::path(MORGLUB_TEST_SOURCE_DIR) / "unit" / "golden" / "rooms";

struct GoldenCase {
  const char* name;  // also the dump's file name
  const char* room;
  ColorDisplay colorDisplay;
  std::function<void(RoomEntryFixture&)> furnish;
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class RoomGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(RoomGoldenTest, ScreenMatchesStoredDump) {
  const GoldenCase& c = GetParam();
  RoomEntryFixture fixture;
  if (c.furnish) c.furnish(fixture);
  fixture.Enter(c.room, c.colorDisplay);
  const std::string dump = DumpScreen(fixture.console.GetScreen());

  const auto path = kGoldenFolder / (std::string(c.name) + ".txt");
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(kGoldenFolder);
    std::ofstream(path, std::ios::binary) << dump;
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no dump at " << path << "; run with UPDATE_GOLDEN=1 to write it";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(dump, expected.str());
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomGoldenTest,
    ::testing::Values(
        // Four labelled pieces of furniture; a DIAMOND on the floor is drawn
        // and listed, a LAMP on the DESK is neither.
        GoldenCase{"G5", "G5", kColor,
                   [](RoomEntryFixture& f) {
                     f.PutObject(kDiamond, Location::In("G5"), 6, 15);
                     f.PutObject(kLamp, Location::In("G5"), 1, 3);
                   }},
        // The dining room's seam in the left wall, the table and its chairs.
        GoldenCase{"G7_1", "G7_1", kColor, [](RoomEntryFixture& f) { f.PutObject(kKnife, Location::In("G7_1"), 1, 18); }},
        // The red maze blinks, its SPIDER too; names stay in the room colour.
        GoldenCase{"T2", "T2", kColor,
                   [](RoomEntryFixture& f) {
                     f.PutCreature(kSpider, "T2", 1, 6);
                     f.PutObject(kLocket, Location::In("T2"), 10, 6);
                   }},
        // The face of the morglub maze blinks.
        GoldenCase{"B4", "B4", kColor, nullptr},
        // The key hole black on blue, the heart in the right wall blinking.
        GoldenCase{"B6", "B6", kColor,
                   [](RoomEntryFixture& f) {
                     f.PutCreature(kMorglub, "B6", 5, 19);
                     f.PutObject(kSilverKey, Location::In("B6"), 2, 19);
                   }},
        // A balcony: open on the right, the line of rails at column 5.
        GoldenCase{"S4", "S4", kColor, [](RoomEntryFixture& f) { f.PutCreature(kFalcon, "S4", 5, 2); }},
        // The court yard: no furniture, the locked gate in the bottom wall.
        GoldenCase{"G1", "G1", kColor, nullptr},
        // The garden: hedges in the top wall leave a three-cell doorway; the
        // JAR on the ROSES is hidden, the BEE flies openly.
        GoldenCase{"G6_1", "G6_1", kColor,
                   [](RoomEntryFixture& f) {
                     f.PutObject(kJar, Location::In("G6_1"), 9, 18);
                     f.PutCreature(kBee, "G6_1", 6, 15);
                   }},
        // Monochrome: 80 columns, everything in colour 7 but the blinking face.
        GoldenCase{"B4_mono", "B4", kMono, nullptr},
        // Every other room as it is built, with nothing in it: walls and
        // doorways, furniture and its labels, stairs and the pole.
        GoldenCase{"G2", "G2", kColor, nullptr}, GoldenCase{"G3", "G3", kColor, nullptr},
        GoldenCase{"G4", "G4", kColor, nullptr}, GoldenCase{"G6_2", "G6_2", kColor, nullptr},
        GoldenCase{"G7_2", "G7_2", kColor, nullptr}, GoldenCase{"G8", "G8", kColor, nullptr},
        GoldenCase{"G9", "G9", kColor, nullptr}, GoldenCase{"G10", "G10", kColor, nullptr},
        GoldenCase{"G11", "G11", kColor, nullptr}, GoldenCase{"G12", "G12", kColor, nullptr},
        GoldenCase{"S1", "S1", kColor, nullptr}, GoldenCase{"S2", "S2", kColor, nullptr},
        GoldenCase{"S3", "S3", kColor, nullptr}, GoldenCase{"S5", "S5", kColor, nullptr},
        GoldenCase{"S6", "S6", kColor, nullptr}, GoldenCase{"S7", "S7", kColor, nullptr},
        GoldenCase{"S8", "S8", kColor, nullptr}, GoldenCase{"S9", "S9", kColor, nullptr},
        GoldenCase{"S10", "S10", kColor, nullptr}, GoldenCase{"S11", "S11", kColor, nullptr},
        GoldenCase{"S12", "S12", kColor, nullptr}, GoldenCase{"WT", "WT", kColor, nullptr},
        GoldenCase{"ET", "ET", kColor, nullptr}, GoldenCase{"T1", "T1", kColor, nullptr},
        GoldenCase{"T3", "T3", kColor, nullptr}, GoldenCase{"T4", "T4", kColor, nullptr},
        GoldenCase{"T5", "T5", kColor, nullptr}, GoldenCase{"B1", "B1", kColor, nullptr},
        GoldenCase{"B2", "B2", kColor, nullptr}, GoldenCase{"B5", "B5", kColor, nullptr}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morglub::testing
