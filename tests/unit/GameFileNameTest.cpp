/*
 * Tests how a typed player name becomes a game file name, how FindGameFile finds that file in a
 * folder, and how DeleteGameFiles removes only files that hold saved games. Names are first
 * checked against expected encodings, then over every byte value for escaping the folder, hidden
 * files and case-insensitive clashes. The folder tests save real games with SaveObjects from an
 * object table shuffled with a fixed seed. Links, FIFOs and directories are then made under
 * game-file names to show that they are never found, loaded or deleted.
 */
#include "objects/GameFileName.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameFileTestFolder.h"
#include "console/RunTimeFailure.h"
#include "state/Random.h"
#include "objects/GameFile.h"
#include "objects/Shuffle.h"

namespace morglub {
namespace {

using testing::TestFolder;

// Folds ASCII letters to upper case so names can be compared the way a case-insensitive file
// system would; each byte is passed as unsigned char because std::toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

struct NameCase {
  std::string playerName;
  std::string fileName;
};

// The expected results show the rule: only the first eight bytes of the typed name are used
// (ALEXANDER gives ALEXANDE, and ../../etc/passwd keeps ../../et). Letters, digits and '-' stand
// as typed, lower case included. Every other byte, underscore too, becomes '_' and two upper-case
// hex digits, so the stem can grow past eight characters before ".FIL".
TEST(GameFileName, KeepsPlainNamesAndEncodesEverythingElse) {
  // std::string("A\0B", 3) keeps the NUL byte inside the name, where a plain literal would end at
  // it.
  const NameCase cases[] = {
      {"BOB", "BOB.FIL"},
      {"ALEXANDER", "ALEXANDE.FIL"},
      {"12345678", "12345678.FIL"},
      {"R2D2", "R2D2.FIL"},
      {"bob", "bob.FIL"},
      {"JEAN-LUC", "JEAN-LUC.FIL"},
      {"MARY ANN", "MARY_20ANN.FIL"},
      {"../../etc/passwd", "_2E_2E_2F_2E_2E_2Fet.FIL"},
      {"A/B", "A_2FB.FIL"},
      {"A\\B", "A_5CB.FIL"},
      {".HIDDEN", "_2EHIDDEN.FIL"},
      {"..", "_2E_2E.FIL"},
      {"A_B", "A_5FB.FIL"},
      {std::string("A\0B", 3), "A_00B.FIL"},
      {"A\nB\x1B", "A_0AB_1B.FIL"},
      {"\x82T\x82", "_82T_82.FIL"},  // code page 437 letters
      {"ABCDEFG\x7F" "XYZ", "ABCDEFG_7F.FIL"},
  };
  // The player name is streamed after a failure so the failing case is named in the report.
  for (const NameCase& c : cases) EXPECT_EQ(GameFileName(c.playerName), c.fileName) << c.playerName;
}

// An empty name gives no file name, and FindGameFile must not fall back to the ".FIL" written
// here.
TEST(GameFileName, GivesNoFileForAnEmptyName) {
  TestFolder folder;
  folder.Write(".FIL", "anything");
  EXPECT_EQ(GameFileName(""), std::nullopt);
  EXPECT_EQ(FindGameFile(folder.Disk(), ""), std::nullopt);
}

// Pairs such as "A_41"/"AA" and "A-B"/"A_2DB" put a literal name beside the text an encoding would
// produce, so a clash between kept and encoded bytes would show up as a repeated file. ".", "..",
// separators, "C:" and device names such as NUL and CON test the folder's bounds.
TEST(GameFileName, NeverLeavesTheFolderNorHidesNorSharesAFile) {
  std::vector<std::string> names = {"A_41", "AA", "A A", "A_20A", "A-B", "A_2DB", "A.B", "A_2EB", "_", "_5F",
                                    "..",   ".",  "/",   "\\",    "~",   "C:",    "NUL", "CON"};
  // Every byte from 1 to 255 is tried, followed by "Z". Lower-case letters are left out because
  // they are kept as typed, so "aZ" would give the same upper-cased file as "AZ" and the
  // uniqueness check below would count it as shared.
  for (int byte = 1; byte < 256; ++byte) {
    if (!std::islower(byte)) names.push_back(std::string(1, static_cast<char>(byte)) + "Z");
  }
  const std::filesystem::path folder = "/games";
  std::set<std::string> seen;
  for (const std::string& name : names) {
    // value() throws if any of these names gets no file name, so none of them may be refused.
    const std::string file = GameFileName(name).value();
    // Joined to the folder, the file name must leave the folder as its parent, so it adds a single
    // path element.
    EXPECT_EQ((folder / file).parent_path(), folder) << name;
    EXPECT_EQ(file.find_first_of("/\\"), std::string::npos) << name;
    // The only dot is the one four characters from the end, before FIL: no name can start with a
    // dot and be hidden, and none can carry a second extension.
    EXPECT_EQ(file.find('.'), file.size() - 4) << name;
    // Every character must be printable ASCII other than a space.
    EXPECT_TRUE(std::all_of(file.begin(), file.end(), [](unsigned char c) { return c > 32 && c < 127; })) << name;
    // insert(...).second is false when the upper-cased name is already in the set, so two typed
    // names that share a file, even in different letter case, fail here.
    EXPECT_TRUE(seen.insert(Upper(file)).second) << name << " shares " << file;
  }
}

// Gives a fresh starting game: an object table shuffled with draws from a Random seeded with 5.
LastingState StartingGame() {
  Random random(5);
  LastingState state;
  state.objects = ShuffledObjectTable([&random] { return random.Next(); });
  return state;
}

// Each test gets its own TestFolder and one starting state. SaveGame writes that state under the
// file name exactly as given, without passing it through GameFileName.
class GameFileFolder : public ::testing::Test {
 protected:
  void SaveGame(const std::string& name) { SaveObjects(folder_.Disk(), name, game_); }

  TestFolder folder_;
  const LastingState game_ = StartingGame();
};

// ALEXANDERS finds ALEXANDE.FIL because only the first eight bytes count, and a name that was
// never saved gives nullopt.
TEST_F(GameFileFolder, FindsTheFileSavedForTheSameTypedName) {
  for (const std::string name : {"ALEXANDER", "MARY ANN", "../up", "bob"}) {
    SaveObjects(folder_.Disk(), GameFileName(name).value(), game_);
  }
  for (const std::string name : {"ALEXANDER", "ALEXANDERS", "MARY ANN", "../up", "bob"}) {
    const auto found = FindGameFile(folder_.Disk(), name);
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_EQ(*found, GameFileName(name).value()) << name;
  }
  EXPECT_EQ(FindGameFile(folder_.Disk(), "CAROL"), std::nullopt);
}

// While only bob.fil exists, the lookup for BOB falls back to it; once BOB.FIL exists, the exact
// name wins over the other letter case.
TEST_F(GameFileFolder, FindsTheFileInOtherLetterCaseWhenTheExactNameIsMissing) {
  folder_.Write("bob.fil", "");
  EXPECT_EQ(FindGameFile(folder_.Disk(), "BOB"), "bob.fil");
  folder_.Write("BOB.FIL", "");
  EXPECT_EQ(FindGameFile(folder_.Disk(), "BOB"), "BOB.FIL");
}

// A directory named BOB.FIL is not taken for the game file.
TEST_F(GameFileFolder, TakesNoFolderForAGameFile) {
  std::filesystem::create_directory(folder_ / "BOB.FIL");
  EXPECT_EQ(FindGameFile(folder_.Disk(), "BOB"), std::nullopt);
}

// Only BOB.FIL, carl.fil and Dave.Fil are game files standing in the folder itself, so the count
// is 3. NOTES.FIL and readme.fil hold no game text, GAME.TXT has another extension, HUGE.FIL is
// over kMaxGameFileBytes and CUT.FIL is cut short. SUB.FIL is a directory, and the file inside it
// stays. LINK.FIL is a symlink.
TEST_F(GameFileFolder, CleanUpDeletesTheGameFilesOnlyWhateverTheirLetterCase) {
  SaveGame("BOB.FIL");
  SaveGame("carl.fil");
  SaveGame("Dave.Fil");
  folder_.Write("NOTES.FIL", "my notes, named like a game file\r\n");
  folder_.Write("readme.fil", "");
  folder_.Write("GAME.TXT", folder_.Read("BOB.FIL"));
  folder_.Write("HUGE.FIL", folder_.Read("BOB.FIL") + std::string(kMaxGameFileBytes, ' '));
  folder_.Write("CUT.FIL", folder_.Read("BOB.FIL").substr(0, 200));
  std::filesystem::create_directory(folder_ / "SUB.FIL");
  std::filesystem::copy_file(folder_ / "BOB.FIL", folder_ / "SUB.FIL" / "INNER.FIL");
  std::filesystem::create_symlink(folder_ / "GAME.TXT", folder_ / "LINK.FIL");

  KeptFiles kept;
  EXPECT_EQ(DeleteGameFiles(folder_.Disk(), kept), 3);
  EXPECT_EQ(folder_.Names(),
            (std::set<std::string>{"NOTES.FIL", "readme.fil", "GAME.TXT", "HUGE.FIL", "CUT.FIL", "SUB.FIL",
                                   "LINK.FIL"}));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "SUB.FIL" / "INNER.FIL"));
  EXPECT_EQ(folder_.Read("NOTES.FIL"), "my notes, named like a game file\r\n");
  // A second pass finds nothing left and returns 0.
  EXPECT_EQ(DeleteGameFiles(folder_.Disk(), kept), 0);
}

// A game file is a regular file standing in the game folder itself. A link, a
// FIFO or a device under a game file's name is a foreign file: it is never
// found, never read (so it can never block the start), never deleted.
struct ForeignKind {
  const char* kind;
  std::function<void(const TestFolder& folder, const std::filesystem::path& at)> make;
};

// Reuses the fixture's folder and saved state, and takes each ForeignKind as its parameter.
class ForeignGameFile : public GameFileFolder, public ::testing::WithParamInterface<ForeignKind> {};

// A real game and a FIFO are made in a second folder outside, and OTHER.FIL is saved inside as a
// genuine game. The parameter then builds TESTER.FIL. symlink_status is taken right after, so the
// end check looks at the entry itself rather than at what it points to.
TEST_P(ForeignGameFile, IsNeitherFoundNorLoadedNorDeleted) {
  TestFolder outside;
  SaveObjects(outside.Disk(), "saved.FIL", game_);
  ::mkfifo((outside / "pipe").c_str(), 0600);
  SaveGame("OTHER.FIL");
  const auto file = folder_ / "TESTER.FIL";
  GetParam().make(outside, file);
  const auto status = std::filesystem::symlink_status(file);

  // Neither the exact name nor the other letter case may find it, and HoldsGameFile must also say
  // no.
  EXPECT_EQ(FindGameFile(folder_.Disk(), "TESTER"), std::nullopt);
  EXPECT_EQ(FindGameFile(folder_.Disk(), "tester"), std::nullopt);
  LastingState state;
  EXPECT_THROW(LoadObjects(folder_.Disk(), "TESTER.FIL", state), RunTimeFailure);
  EXPECT_FALSE(HoldsGameFile(folder_.Disk(), "TESTER.FIL"));
  KeptFiles kept;
  DeleteGameFiles(folder_.Disk(), kept);
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"TESTER.FIL"});  // OTHER.FIL was a game file of ours
  // The foreign entry is still the same kind of entry, and the outside game it may point to is
  // still a regular file.
  EXPECT_EQ(std::filesystem::symlink_status(file).type(), status.type());
  EXPECT_TRUE(std::filesystem::is_regular_file(outside / "saved.FIL"));
}

// The kinds cover absolute and relative links to a game outside, a link to a game inside the
// folder, a link to a FIFO, a FIFO itself and a link to /dev/zero.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignGameFile,
    ::testing::Values(
        ForeignKind{"LinkToAGameOutside",
                    [](const TestFolder& outside, const auto& at) {
                      std::filesystem::create_symlink(outside / "saved.FIL", at);
                    }},
        ForeignKind{"RelativeLinkToAGameOutside",
                    [](const TestFolder& outside, const auto& at) {
                      // The relative link is resolved from the game folder, so it reaches the
                      // outside game only when both test folders share one parent directory.
                      std::filesystem::create_symlink(
                          std::filesystem::path("..") / outside.Path().filename() / "saved.FIL", at);
                    }},
        ForeignKind{"LinkToAGameInside",
                    [](const TestFolder&, const auto& at) { std::filesystem::create_symlink("OTHER.FIL", at); }},
        ForeignKind{"LinkToAFifo",
                    [](const TestFolder& outside, const auto& at) {
                      std::filesystem::create_symlink(outside / "pipe", at);
                    }},
        ForeignKind{"Fifo", [](const TestFolder&, const auto& at) { ::mkfifo(at.c_str(), 0600); }},
        ForeignKind{"LinkToADevice",
                    [](const TestFolder&, const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }}),
    [](const auto& info) { return std::string(info.param.kind); });

// A folder that cannot be listed throws RunTimeFailure rather than reporting zero deletions.
TEST(DeleteGameFiles, FailsWhenTheFolderCannotBeListed) {
  TestFolder folder;
  DiskFolder missing(folder / "missing");
  KeptFiles kept;
  EXPECT_THROW(DeleteGameFiles(missing, kept), RunTimeFailure);
}

}  // namespace
}  // namespace morglub
