// A game on a headless console, ready to enter rooms and take typed lines,
// with a few ways to put things into its object table and to read the screen
// back by grid cell.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "commands/TypedCommand.h"
#include "console/AssetFolder.h"
#include "console/Console.h"
#include "console/MessageLog.h"
#include "console/Speaker.h"
#include "MemoryFolder.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "state/Game.h"
#include "player/Movement.h"
#include "puzzles/PlaceRules.h"
#include "state/RoomOutcome.h"
#include "objects/GameFileFormat.h"
#include "world/RoomEntry.h"

namespace morglub {

// A place on a failing check, as a game file writes it.
inline void PrintTo(const Location& location, std::ostream* out) { *out << '"' << LocationText(location) << '"'; }

}  // namespace morglub

namespace morglub::testing {

class NoKeys : public Keyboard {
 public:
  std::optional<KeyPress> Poll() override { return std::nullopt; }
  void WaitForKey(double) override {}
  void DiscardTyped() override {}
};

// Object numbers and glyphs of the game's things used by these tests.
struct Thing {
  int number;
  const char* name;
  int glyph;
  const char* description;
};
inline constexpr Thing kKnife{1, "KNIFE", 179, "SHARP"};
inline constexpr Thing kLamp{4, "LAMP", 15, "BRIGHT"};
inline constexpr Thing kDiamond{5, "DIAMOND", 4, "LIKE 2 KARROTS"};
inline constexpr Thing kVampire{6, "VAMPIRE", 118, "BAT"};
inline constexpr Thing kJar{8, "JAR", 163, "LIKE A BEE HIVE"};
inline constexpr Thing kMonster{11, "MONSTER", 1, "BLUE DEVIL"};
inline constexpr Thing kSword{12, "SWORD", 157, "MAGICAL"};
inline constexpr Thing kBee{13, "BEE", 232, "KILLER BEE"};
inline constexpr Thing kSilverKey{17, "SILVERKEY", 231, "SMALL"};
inline constexpr Thing kStake{19, "STAKE", 173, "WOODEN"};
inline constexpr Thing kOger{21, "OGER", 235, "SLIMEY MASS"};
inline constexpr Thing kLocket{23, "LOCKET", 3, "like underworld key"};
inline constexpr Thing kMorglub{24, "MORGLUB", 2, "1/2 PIG & 1/2 BEAR"};
inline constexpr Thing kSpider{25, "SPIDER", 42, "BLACK WIDOW"};
inline constexpr Thing kFalcon{30, "FALCON", 132, "ATLANTA FALCON"};

// The displays start-up may find.
inline constexpr ColorDisplay kColor = ColorDisplay::Color;
inline constexpr ColorDisplay kMono = ColorDisplay::Monochrome;
inline constexpr ColorDisplay kNeither = ColorDisplay::Undetected;

// Runs `action`, which must end the game; returns the ending, or none (and a
// failure) when the game went on or only changed rooms.
template <typename Action>
std::optional<Ending> EndingOf(Game& game, Action&& action) {
  action();
  if (!game.outcome.Pending()) {
    ADD_FAILURE() << "the game went on";
    return std::nullopt;
  }
  const std::optional<Ending> ending = game.outcome.Take();
  EXPECT_TRUE(ending.has_value()) << "a room change, not an ending";
  return ending;
}

struct RoomEntryFixture {
  RoomEntryFixture() : RoomEntryFixture(nullptr) {}
  // A game whose keys come from `keys` (none are ever typed without one).
  explicit RoomEntryFixture(Keyboard* keys) : typing(keys != nullptr ? *keys : keyboard) {
    // Every row starts used up, with a glyph of its own (things are matched
    // to cells by glyph) that no thing of the tests has.
    for (int number = 1; number <= kObjectCount; ++number) {
      game.lasting.objects[number] =
          ObjectRow{"THING" + std::to_string(number), 200 + number, 6, "PLAIN", "X", Location::UsedUp(), 0, 0};
    }
  }

  // Puts an object (home "X") into `location` at (row, col).
  ObjectRow& PutObject(const Thing& thing, const Location& location, int row = 0, int col = 0) {
    ObjectRow& entry = game.lasting.objects[thing.number];
    entry = ObjectRow{
        thing.name, thing.glyph, static_cast<int>(std::string(thing.name).size()), thing.description, "X", location,
        row,        col};
    return entry;
  }

  // Puts a creature into its home room at (row, col).
  ObjectRow& PutCreature(const Thing& thing, const std::string& room, int row, int col) {
    ObjectRow& entry = PutObject(thing, Location::In(room), row, col);
    entry.homeRoom = room;
    return entry;
  }

  ObjectRow& PutDeadCreature(const Thing& thing, const std::string& room, int row, int col) {
    ObjectRow& entry = PutCreature(thing, room, row, col);
    entry.dead = true;
    return entry;
  }

  // Enters the room as the top-level loop does.
  void Enter(const std::string& room, ColorDisplay colorDisplay = ColorDisplay::Color) {
    game.lasting.header.currentRoom = room;
    game.display.colorDisplay = colorDisplay;
    EnterRoom(game);
  }

  // One step from (row, col), as a walking key makes it; the room entered,
  // or "" when the player stayed.
  std::string StepFrom(int row, int col, int rowStep, int colStep) {
    game.player.prevRow = row;
    game.player.prevCol = col;
    game.player.row = row + rowStep;
    game.player.col = col + colStep;
    StepPlayer(game);
    if (!game.outcome.Pending()) return "";
    EXPECT_FALSE(game.outcome.Take().has_value()) << "an ending, not a room change";
    return game.lasting.header.currentRoom;
  }

  // Types the keys on the command line, as the main loop hands them on.
  void TypeKeys(const std::string& keys) {
    for (const char c : keys) ReadCommandKey(game, static_cast<std::uint8_t>(c));
  }

  // Types the line and Enter.
  void TypeLine(const std::string& line) {
    TypeKeys(line);
    ReadCommandKey(game, ascii::kEnter);
  }

  // Types the line and Enter; returns what the message log writes from Enter on.
  std::string TypeLineLogged(const std::string& line) {
    TypeKeys(line);
    std::ostringstream out;
    MessageLog log(clock, clock.Now(), out, LogPace::LineByLine);
    console.SetTextListener(&log);
    ReadCommandKey(game, ascii::kEnter);
    console.SetTextListener(nullptr);
    return out.str();
  }

  // The screen cell of grid cell (row, col).
  Cell GridCell(int row, int col) const { return console.GetScreen().At(row + 2, col + 2); }

  // `length` characters of screen row `row` from column `col`, as codes.
  std::string ScreenText(int row, int col, int length) const {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(console.GetScreen().At(row, col + i).code);
    return text;
  }

  // The side-list line of screen row `row`, blanks at the end dropped.
  std::string SideListLine(int row) const {
    std::string text = ScreenText(row, 27, console.GetScreen().Width() - 26);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  VirtualClock clock;
  NoKeys keyboard;
  Keyboard& typing;
  SilentSound sound;
  AssetFolder images{{}};
  Console console{{typing, clock, sound, images}, DisplayKind::Color};
  Speaker speaker{clock, sound};
  MemoryFolder folder;
  Game game{console, speaker, folder, GameOptions{}};
};

}  // namespace morglub::testing
