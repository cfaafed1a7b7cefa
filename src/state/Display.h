// What kind of display start-up found, and what it decided from it.
#pragma once

namespace morglub {

enum class ColorDisplay {
  Color,       // rooms in 40 columns, in their own colours
  Monochrome,  // rooms in 80 columns, all in colour 7
  Undetected,  // neither: 80 columns, colours as listed
};

struct DisplayState {
  ColorDisplay colorDisplay = ColorDisplay::Color;
  bool textOnly = false;       // the text way: pages printed by the game, no pictures
  bool continuedGame = false;  // the player chose to continue a saved game
};

}  // namespace morglub
