// The whole game from its first screen, played by a headless script on a
// game folder in memory: what start-up, the endings and leaving the game do
// with the player's files.
#pragma once

#include <sstream>
#include <string>

#include "MemoryFolder.h"
#include "console/AssetFolder.h"
#include "console/Console.h"
#include "console/MessageLog.h"
#include "console/Speaker.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/ScriptKeyboard.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "game/TopLevel.h"
#include "objects/GameFile.h"
#include "objects/Shuffle.h"
#include "state/Game.h"

namespace morglub::testing {

// A saved game as the game writes it.
inline std::string SavedGameText() {
  Random random;
  MemoryFolder scratch;
  const LastingState state = ShuffleObjects(random, 7, scratch);
  SaveObjects(scratch, "SAVED.FIL", state);
  return scratch.files.at("SAVED.FIL");
}

// The player leaves (the terminal hangs up) where the script ends.
class LeavingKeyboard : public Keyboard {
 public:
  explicit LeavingKeyboard(Keyboard& script) : script_(script) {}
  std::optional<KeyPress> Poll() override {
    try {
      return script_.Poll();
    } catch (const PowerOff&) {
      throw PowerOff(129, true);  // the terminal hung up
    }
  }
  void WaitForKey(double deadline) override {
    try {
      script_.WaitForKey(deadline);
    } catch (const PowerOff&) {
      throw PowerOff(129, true);  // the terminal hung up
    }
  }
  void DiscardTyped() override { script_.DiscardTyped(); }
  void GameEnding() override { script_.GameEnding(); }

 private:
  Keyboard& script_;
};

struct WholeGame {
  enum class AtTheEnd { ScriptRunsOut, PlayerLeaves };

  // Plays `script` (the headless script's lines) on the plain-text display
  // without the file warning; every `screen` line adds to `screens`, every
  // text on the message lines to `messages`. Returns whether the player left.
  bool Play(const std::string& script, AtTheEnd end = AtTheEnd::ScriptRunsOut) {
    std::istringstream lines(script);
    ScriptKeyboard scriptKeyboard(ParseScript(lines, "test script"), clock, screens);
    LeavingKeyboard leaving(scriptKeyboard);
    Keyboard& keyboard = end == AtTheEnd::PlayerLeaves ? static_cast<Keyboard&>(leaving) : scriptKeyboard;
    AssetFolder images{{}};
    Console console{{keyboard, clock, sound, images}, DisplayKind::Mono};
    scriptKeyboard.Attach(console.GetScreen());
    MessageLog messageLog(clock, clock.Now(), messages, LogPace::LineByLine);
    console.SetTextListener(&messageLog);
    Speaker speaker{clock, sound};
    Game game{console, speaker, folder, GameOptions{"O", 7, kDefaultStepMs, true}};
    try {
      RunGame(game);
    } catch (const PowerOff& off) {
      return off.playerLeft;
    }
    return false;
  }

  // The text of every screen written, without the attributes.
  std::string ScreenText() const {
    std::istringstream dumps(screens.str());
    std::string text;
    bool inText = false;
    for (std::string line; std::getline(dumps, line);) {
      if (line.rfind("=== ", 0) == 0) inText = line.rfind("=== screen", 0) == 0;
      text += inText ? line + "\n" : "";
    }
    return text;
  }

  VirtualClock clock;
  SilentSound sound;
  MemoryFolder folder;
  std::ostringstream screens;
  std::ostringstream messages;
};

}  // namespace morglub::testing
