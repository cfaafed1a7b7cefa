/*
 * Plays the animated title of a new game on the text display. A small Painter places single
 * characters to draw the house, the player's walk ends at its gate, and the story then scrolls
 * across the bottom row one character at a time. Every pause scales with the player's short-wait
 * option.
 */
#include "game/TitleStory.h"

#include <string>

#include "console/Waits.h"
#include "state/Game.h"

namespace morglub {
namespace {

constexpr char kDarkFace = 2;
constexpr char kLightFace = 1;
constexpr char kMarker = 5;

// The story, in the pieces it was written in; the breaks inside words are
// part of it.
constexpr const char* kStory[] = {
    "YOU WERE WALKING IN THE WOODS AND HEA" "RD THE SOUND OF LAUGHTER.  YOU WENT TO INVESTIGATE A",
    "ND FOUND YOURSELF IN FRONT OF A MYSTERIOUS OLD HOUSE.  BEING CURIOUS YOU ENTERED ",
    "THE GATE.  AS YOU ENTERED, THE",
    " GATE SLAMMED SHUT.                          " " YOU WERE FOOLED BY THE MORGLUB         "
    " YOU WERE FOOLED BY THE MORGLUB         ",
};

// Puts one character per call at the given row and column, so each drawn cell is a separate locate
// and print.
class Painter {
 public:
  explicit Painter(Game& game) : console_(game.console) {}
  void Put(int row, int col, char glyph) {
    console_.Locate(row, col);
    console_.PrintText(std::string(1, glyph));
  }
  // Both ends are included: Column(1, 5, 22) paints 18 cells, rows 5 through 22.
  void Column(int col, int fromRow, int toRow, char glyph) {
    for (int row = fromRow; row <= toRow; ++row) Put(row, col, glyph);
  }
  void Row(int row, int fromCol, int toCol, char glyph) {
    for (int col = fromCol; col <= toCol; ++col) Put(row, col, glyph);
  }

 private:
  Console& console_;
};

}  // namespace

void TitleStory(Game& game) {
  Console& console = game.console;
  // The walk and the scrolling story are paced by eye; the scroll is the slower.
  const double stepPause = game.options.shortWaits ? 0.02 : 0.05;
  // The scroll waits 0.075 s per character at full pace and 0.03 s with short waits.
  const double scrollPause = stepPause * 1.5;
  console.ClearScreen();

  Painter paint(game);
  for (const int col : {1, 12, 68, 79}) paint.Column(col, 5, 22, kDarkFace);  // the house
  for (const int row : {5, 22}) {
    paint.Row(row, 2, 11, kDarkFace);
    paint.Row(row, 69, 78, kDarkFace);
  }
  for (const int row : {10, 22}) paint.Row(row, 12, 67, kDarkFace);
  paint.Row(15, 16, 64, kLightFace);  // the roof and walls of the middle
  paint.Column(16, 16, 22, kLightFace);
  paint.Column(63, 16, 22, kLightFace);
  paint.Put(15, 15, kLightFace);
  paint.Put(15, 65, kLightFace);
  paint.Put(14, 14, kLightFace);
  paint.Put(14, 13, kLightFace);
  paint.Put(14, 66, kLightFace);
  paint.Put(14, 67, kLightFace);
  paint.Column(37, 17, 21, kLightFace);  // the gate
  paint.Column(43, 17, 21, kLightFace);
  paint.Row(17, 38, 43, kLightFace);

  console.Locate(13, 35);
  console.PrintText("HOUSE  OF");
  console.Locate(14, 36);
  console.PrintText("MORGLUB");
  console.Locate(13, 2);
  console.PrintText("  GAME");
  console.Locate(12, 2);
  console.PrintText("ADVENTURE");

  // The player walks along the road to the gate and in.
  for (int v = 1; v <= 39; v += 2) {
    // The marker moves two columns a step and the column it left is blanked, from column 3 at v=1
    // to column 41 at v=39, just before the gate.
    console.Locate(23, v + 2, 0);
    console.PrintText(std::string(1, kMarker));
    paint.Put(23, v, ' ');
    WaitSeconds(game.clock(), stepPause);
  }
  for (int w = 1; w <= 3; ++w) {
    paint.Put(23 - w, 41, kMarker);
    // The house's bottom row is painted again each step, because the marker passes through it on
    // its way up.
    paint.Put(22, 41, kDarkFace);
    paint.Put(24 - w, 41, ' ');
    WaitSeconds(game.clock(), stepPause);
  }
  // The marker is erased at row 20, and the gate is then redrawn shut in column 40.
  paint.Put(20, 41, ' ');
  for (const int row : {21, 20, 19, 18}) paint.Put(row, 40, '|');
  paint.Put(20, 40, '+');

  // The narrator gets the whole story once, before the character-by-character prints start.
  std::string story;
  for (const char* piece : kStory) story += piece;
  game.narration->StoryScrolling(story);
  // The window is a fixed 79 blanks: each character drops the first and adds itself at the end, so
  // after three characters it holds 76 blanks and then those three.
  std::string scroll(79, ' ');
  for (const char* piece : kStory) {
    for (const char* c = piece; *c; ++c) {
      scroll = scroll.substr(1) + *c;
      console.Locate(23, 1);
      console.PrintText(scroll);
      WaitSeconds(game.clock(), scrollPause);
    }
  }
  console.ClearScreen();
}

}  // namespace morglub
