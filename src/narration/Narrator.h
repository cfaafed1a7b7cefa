// Tells a player who cannot see the screen what a sighted player would
// notice, in plain sentences and in the same order: the pages and their
// prompts, the room entered, the messages, the creature coming near, the
// typed command, the tunes.
#pragma once

#include <string>
#include <vector>

#include "console/Console.h"
#include "narration/SpeechOut.h"
#include "state/Narration.h"

namespace morglub {

struct Game;

class Narrator : public Narration, public TextListener {
 public:
  Narrator(Game& game, std::vector<SpeechOut*> outs);

  // What the game shows.
  void TextWritten(int row, int col, std::string_view cp437Text) override;
  void ScreenCleared() override;
  void ImageShown(std::string_view fileName) override;
  void KeyAwaited() override;
  void LineAwaited() override;
  void FunctionKeysShown(const std::array<std::string, 10>& texts) override;

  // What the game does.
  void RoomDrawing() override;
  void RoomEntered() override;
  void CreatureMoved() override;
  void CommandEntered(std::string_view line) override;
  void TunePlayed(Tune tune) override;
  void StoryScrolling(std::string_view story) override;
  void WhereAmI() override;

 private:
  void Speak(const std::string& sentence);
  void SpeakScreenPage();

  Game& game_;
  std::vector<SpeechOut*> outs_;
  // While a room is drawn, its side list is gathered and told with the room;
  // while the story scrolls, it has been told already.
  bool drawingRoom_ = false;
  bool storyScrolling_ = false;
  std::vector<std::string> sideList_;
  bool creatureNear_ = false;
};

}  // namespace morglub
