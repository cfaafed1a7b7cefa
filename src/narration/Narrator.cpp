#include "narration/Narrator.h"

#include <algorithm>
#include <cstdlib>

#include "narration/PlainWords.h"
#include "narration/RoomWords.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

// The two pictures, each told by its title.
struct PictureTitle {
  std::string_view file;
  const char* title;
};
constexpr PictureTitle kPictureTitles[] = {
    {"Morglub.pic", "TITLE PICTURE"},
    {"end.pic", "PICTURE OF THE WAY OUT"},
};

const char* TuneWord(Tune tune) {
  switch (tune) {
    case Tune::CreatureCalls: return "[CREATURE TUNE]";
    case Tune::Victory: return "[VICTORY TUNE]";
    case Tune::FuneralMarch: return "[FUNERAL MARCH]";
  }
  return "[TUNE]";
}

// A function key's text as the key line shows it: Enter and blanks at the
// end left off.
std::string KeyText(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (c != '\r') shown += c;
  }
  return PlainWords(shown);
}

}  // namespace

Narrator::Narrator(Game& game, std::vector<SpeechOut*> outs) : game_(game), outs_(std::move(outs)) {}

void Narrator::Speak(const std::string& sentence) {
  if (sentence.empty()) return;
  for (SpeechOut* out : outs_) out->Speak(sentence);
}

void Narrator::TextWritten(int row, int col, std::string_view cp437Text) {
  if (storyScrolling_) return;
  if (drawingRoom_) {
    // The side list: one named thing a line under the room's name.
    if (col == room_page::kSideListColumn && row >= room_page::kFirstSideListRow &&
        row <= room_page::kLastSideListRow) {
      if (std::string name = PlainWords(cp437Text); !name.empty()) sideList_.push_back(name);
    }
    return;
  }
  // Single cells are the map; the echo of the command line is told at Enter;
  // text in the colour of its background is not seen.
  if (cp437Text.size() <= 1) return;
  if (game_.console.Foreground() == game_.console.Background()) return;
  if (row == room_page::kEchoRow && col >= room_page::kEchoCol) return;
  Speak(PlainWords(cp437Text));
}

void Narrator::ScreenCleared() { storyScrolling_ = false; }

void Narrator::ImageShown(std::string_view fileName) {
  for (const PictureTitle& picture : kPictureTitles) {
    if (picture.file == fileName) {
      Speak(picture.title);
      return;
    }
  }
  SpeakScreenPage();
}

// A page of text shown whole, read from top to bottom.
void Narrator::SpeakScreenPage() {
  const Screen& screen = game_.console.GetScreen();
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line;
    for (int col = 1; col <= screen.Width(); ++col) line += static_cast<char>(screen.At(row, col).code);
    Speak(PlainWords(line));
  }
}

void Narrator::KeyAwaited() { Speak("PRESS A KEY"); }

void Narrator::LineAwaited() { Speak("TYPE YOUR FIRST NAME AND PRESS ENTER"); }

void Narrator::FunctionKeysShown(const std::array<std::string, 10>& texts) {
  Speak("FUNCTION KEYS:");
  for (std::size_t key = 0; key < texts.size(); ++key) {
    Speak("F" + std::to_string(key + 1) + " " + KeyText(texts[key]) + ".");
  }
}

void Narrator::RoomDrawing() {
  drawingRoom_ = true;
  sideList_.clear();
}

void Narrator::RoomEntered() {
  drawingRoom_ = false;
  creatureNear_ = false;
  Speak(RoomSentence(game_, sideList_));
}

void Narrator::CreatureMoved() {
  const CreatureState& creature = game_.creature;
  const PlayerState& player = game_.player;
  const bool near = creature.row > 0 &&
                    std::max(std::abs(creature.row - player.row), std::abs(creature.col - player.col)) <= 1;
  if (near && !creatureNear_) Speak("THE " + PlainWords(creature.name) + " IS NEXT TO YOU.");
  creatureNear_ = near;
}

void Narrator::CommandEntered(std::string_view line) {
  const std::string words = PlainWords(line);
  Speak(words.empty() ? "ENTER" : "YOU TYPE " + words + ".");
}

void Narrator::TunePlayed(Tune tune) { Speak(TuneWord(tune)); }

void Narrator::StoryScrolling(std::string_view story) {
  Speak(PlainWords(story));
  storyScrolling_ = true;
}

void Narrator::WhereAmI() { Speak(WhereSentence(game_)); }

}  // namespace morglub
