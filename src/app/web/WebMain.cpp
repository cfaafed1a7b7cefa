// morglub in a web page: the game on the page's canvas, keys, speaker and
// storage. With --script it plays a headless script on the virtual clock
// instead and hands each screen to the page: the hook the page's tests use.
#include <emscripten.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "console/AssetFolder.h"
#include "console/Console.h"
#include "console/MessageLog.h"
#include "console/RunTimeFailure.h"
#include "console/Speaker.h"
#include "frontends/headless/ScreenDump.h"
#include "frontends/headless/ScriptKeyboard.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "frontends/web/FramePresenter.h"
#include "frontends/web/PageDevices.h"
#include "frontends/web/PageHost.h"
#include "frontends/web/PageOptions.h"
#include "frontends/web/PageSound.h"
#include "frontends/web/StorageFolder.h"
#include "frontends/window/Cp437Font.h"
#include "game/TopLevel.h"
#include "state/Game.h"

namespace morglub {
namespace {

// Where the page's preloaded pictures are (web/CMakeLists.txt).
constexpr const char* kAssetFolder = "/assets";

struct RunResult {
  int status = 0;
  std::string error;
};

RunResult Play(const PageOptions& options, Clock& clock, Keyboard& keyboard, SoundOut& sound,
               const std::function<void(const Screen&)>& attachScreen, TextListener* messages = nullptr) {
  const AssetFolder images({kAssetFolder});
  Console console({keyboard, clock, sound, images}, options.display);
  if (messages != nullptr) console.SetTextListener(messages);
  attachScreen(console.GetScreen());
  Speaker speaker(clock, sound);
  StorageFolder folder;
  Game game(console, speaker, folder, options.game);
  try {
    RunGame(game);
  } catch (const PowerOff& off) {
    return {off.exitStatus, {}};
  }
  return {};
}

// The screens a script writes, each handed to the page once whole (the
// script's keyboard flushes after every screen), with the canvas showing it.
class ScreensToPage : public std::stringbuf {
 public:
  explicit ScreensToPage(FramePresenter& presenter) : presenter_(presenter) {}

 protected:
  int sync() override {
    presenter_.Present(true);
    page::ScreenWritten(str());
    str({});
    return 0;
  }

 private:
  FramePresenter& presenter_;
};

RunResult RunScript(const PageOptions& options, const Cp437Font& font) {
  std::ifstream scriptFile(*options.script);
  if (!scriptFile) return {2, "cannot read the script " + *options.script};
  std::vector<ScriptStep> steps;
  try {
    steps = ParseScript(scriptFile, *options.script);
  } catch (const ScriptError& error) {
    return {2, error.what()};
  }
  VirtualClock clock;
  FramePresenter presenter(font, clock);
  ScreensToPage screens(presenter);
  std::ostream dumps(&screens);
  ScriptKeyboard keyboard(std::move(steps), clock, dumps);
  SilentSound silence;
  // The message log as a headless run writes it, handed to the page at the end.
  std::ostringstream messages;
  MessageLog messageLog(clock, clock.Now(), messages, LogPace::WhenFull);
  const RunResult result = Play(
      options, clock, keyboard, silence,
      [&](const Screen& screen) {
        keyboard.Attach(screen);
        presenter.Attach(screen);
      },
      &messageLog);
  messageLog.Finish();
  page::MessagesWritten(messages.str());
  return result;
}

// Tells the page every key as the game would read it, for ever.
[[noreturn]] void EchoKeys(const Cp437Font& font) {
  PageDevices devices(font);
  for (;;) {
    devices.WaitForKey(kForever);
    while (const auto key = devices.Poll()) page::KeyRead(key->extended, key->code);
  }
}

RunResult RunInPage(const PageOptions& options) {
  const Cp437Font font = LoadUnifontHex(DefaultFontFile());
  if (options.script) return RunScript(options, font);
  if (options.keyEcho) EchoKeys(font);
  PageDevices devices(font);
  PageSound sound(devices);
  SilentSound silence;
  SoundOut& speaker = options.mute ? static_cast<SoundOut&>(silence) : sound;
  return Play(options, devices, devices, speaker, [&](const Screen& screen) { devices.Attach(screen); });
}

}  // namespace
}  // namespace morglub

int main(int argc, char** argv) {
  using namespace morglub;
  RunResult result;
  try {
    result = RunInPage(ParsePageOptions(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::exception& error) {
    result = {1, error.what()};
  }
  page::Finished(result.status, result.error);
  return result.status;
}
