// morglub: builds the front end the command line asks for and plays the game
// on it.
#include <cmath>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <variant>
#include <system_error>

#include "app/ProgramOptions.h"
#include "console/MessageLog.h"
#include "console/RunTimeFailure.h"
#include "console/SoundLog.h"
#include "frontends/audio/SdlSoundOut.h"
#include "frontends/headless/KeyRecorder.h"
#include "frontends/headless/ReplayKeyboard.h"
#include "frontends/headless/ScriptKeyboard.h"
#include "frontends/speech/SpeechDispatcher.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"
#include "frontends/terminal/Terminal.h"
#include "frontends/window/Cp437Font.h"
#include "frontends/window/Window.h"
#include "narration/Narrator.h"
#include "narration/SpeechLines.h"
#include "platform/DataFolder.h"
#include "platform/DiskFolder.h"
#include "state/Game.h"
#include "game/TopLevel.h"

namespace morglub {
namespace {

struct RunResult {
  int status = 0;
  std::string error;  // said on standard error once the screen is given back
};

// A log that could not be written is told after the run, which still ends
// with a failure: a player who cannot see the screen may rely on the log.
void TellLogFailure(RunResult& result, const char* log, const std::filesystem::path& path, int error) {
  if (error == 0) return;
  const std::string why = "cannot write the " + std::string(log) + " " + path.string() + ": " + std::strerror(error);
  result.error = result.error.empty() ? why : result.error + "\nmorglub: " + why;
  if (result.status == 0) result.status = 1;
}

// The pictures: where --assets says, else beside the program (a build
// folder), else in the data folder of the prefix it is installed under
// (the way from the program's folder to it is set when building).
std::vector<std::filesystem::path> ImageFolders(const ProgramOptions& options) {
  if (options.assets) return {*options.assets};
  std::vector<std::filesystem::path> folders;
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    folders.push_back(program.parent_path());
    folders.push_back((program.parent_path() / MORGLUB_DATA_FROM_PROGRAM).lexically_normal());
  }
  return folders;
}

// The game folder: --dir, else the user's data folder, made when missing.
std::filesystem::path GameFolderOf(const ProgramOptions& options) {
  if (options.gameFolder) return *options.gameFolder;
  const auto folder = DefaultGameFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) throw RunTimeFailure("no folder for the game files is known: set HOME, or choose one with --dir");
  MakeGameFolder(*folder);
  return *folder;
}

std::optional<std::ofstream> OpenLog(const std::optional<std::filesystem::path>& path, RunResult& result) {
  if (!path || *path == "-") return std::nullopt;
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (!out) result = {1, "cannot write the log file " + path->string()};
  return out;
}

// The options a recording is replayed with, for its first line. The words
// of the command line (O) and --quick change the screens, so they go too.
std::string RecordedOptions(const ProgramOptions& options, const GameOptions& game) {
  std::string text = "morglub";
  if (!game.argument.empty()) text += " " + game.argument;
  text += " --seed " + std::to_string(game.seed.value_or(0));
  text += " --display " + DisplayOptionName(options.display);
  text += " --step-ms " + std::to_string(game.stepMs);
  if (game.shortWaits) text += " --quick";
  return text;
}

// The keys of a recording to play back; the game options its first line
// names take the place of the command line's.
std::optional<RunResult> LoadReplay(ProgramOptions& options, std::vector<ScriptStep>& replay) {
  std::ifstream file(*options.replay);
  std::string first;
  if (!file || !std::getline(file, first)) return RunResult{2, "cannot read the recording " + options.replay->string()};
  const std::string mark = "# morglub";
  if (first.rfind(mark, 0) != 0) return RunResult{2, options.replay->string() + " is not a recording: its first line names no options"};
  std::vector<std::string> words{"morglub"};
  std::istringstream named(first.substr(mark.size()));
  for (std::string word; named >> word;) words.push_back(word);
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  if (!std::holds_alternative<ProgramOptions>(parsed)) return RunResult{2, "the options of the recording cannot be used"};
  const auto& recorded = std::get<ProgramOptions>(parsed);
  options.game = recorded.game;
  options.display = recorded.display;
  file.clear();
  file.seekg(0);
  try {
    replay = ParseScript(file, options.replay->string());
  } catch (const ScriptError& error) {
    return RunResult{2, error.what()};
  }
  return std::nullopt;
}

// Plays the game on the devices given, with the logs the options ask for.
RunResult Play(const ProgramOptions& options, SpeechOut* speechServer, Clock& clock, Keyboard& keyboard, SoundOut& sound,
               LogPace logPace, const std::function<void(const Screen&)>& attachScreen, std::vector<ScriptStep>* replay = nullptr) {
  RunResult result;
  const AssetFolder images(ImageFolders(options));
  auto soundFile = OpenLog(options.soundLog, result);
  auto messageFile = OpenLog(options.messageLog, result);
  auto speechFile = OpenLog(options.speech, result);
  GameOptions gameOptions = options.game;
  std::optional<ReplayKeyboard> replayer;
  if (replay) replayer.emplace(std::move(*replay), keyboard, clock);
  Keyboard& played = replayer ? static_cast<Keyboard&>(*replayer) : keyboard;
  std::optional<std::ofstream> recordFile;
  std::optional<KeyRecorder> recorder;
  if (options.record) {
    // A recording names the seed the run used: a normal run's clock seconds
    // are taken once, now, and used for all of its chance.
    if (!gameOptions.seed) gameOptions.seed = static_cast<int>(std::fmod(std::floor(clock.Now()), 60.0));
    recordFile.emplace(*options.record, std::ios::binary | std::ios::trunc);
    if (!*recordFile) return {1, "cannot write the recording " + options.record->string()};
    recorder.emplace(played, clock, *recordFile, RecordedOptions(options, gameOptions));
  }
  if (result.status != 0) return result;
  Keyboard& keys = recorder ? static_cast<Keyboard&>(*recorder) : played;

  const double origin = clock.Now();
  std::optional<SoundLog> soundLog;
  if (soundFile) soundLog.emplace(sound, clock, origin, *soundFile, logPace);
  SoundOut& speakerOut = soundLog ? static_cast<SoundOut&>(*soundLog) : sound;
  std::optional<MessageLog> messageLog;
  if (messageFile) messageLog.emplace(clock, origin, *messageFile, logPace);

  Console console({keys, clock, speakerOut, images}, options.display);
  if (messageLog) console.AddTextListener(&*messageLog);
  attachScreen(console.GetScreen());
  Speaker speaker(clock, speakerOut);
  DiskFolder folder(GameFolderOf(options));
  Game game(console, speaker, folder, gameOptions);

  // The narrator, when a file, standard output or the speech server wants
  // its sentences.
  std::optional<SpeechLines> speechLines;
  if (speechFile) speechLines.emplace(*speechFile, logPace);
  if (options.speech && *options.speech == "-") speechLines.emplace(std::cout, logPace);
  std::vector<SpeechOut*> speechOuts;
  if (speechLines) speechOuts.push_back(&*speechLines);
  if (speechServer) speechOuts.push_back(speechServer);
  std::optional<Narrator> narrator;
  if (!speechOuts.empty()) {
    narrator.emplace(game, speechOuts);
    console.AddTextListener(&*narrator);
    game.narration = &*narrator;
  }

  try {
    RunGame(game);
  } catch (const PowerOff& off) {
    result.status = off.exitStatus;
  } catch (const RunTimeFailure& failure) {
    result = {1, failure.what()};
  }
  if (soundLog) {
    soundLog->Finish();
    TellLogFailure(result, "sound log", *options.soundLog, soundLog->WriteError());
  }
  if (messageLog) {
    messageLog->Finish();
    TellLogFailure(result, "message log", *options.messageLog, messageLog->WriteError());
  }
  if (recorder) TellLogFailure(result, "recording", *options.record, recorder->WriteError());
  if (speechLines) {
    speechLines->Finish();
    TellLogFailure(result, "speech file", *options.speech, speechLines->WriteError());
  }
  return result;
}

RunResult RunHeadless(const ProgramOptions& options, SpeechOut* speechServer) {
  std::ifstream scriptFile(options.script);
  if (!scriptFile) return {2, "cannot read the script " + options.script.string()};
  std::vector<ScriptStep> steps;
  try {
    steps = ParseScript(scriptFile, options.script.string());
  } catch (const ScriptError& error) {
    return {2, error.what()};
  }
  VirtualClock clock;
  ScriptKeyboard keyboard(std::move(steps), clock, std::cout);
  SilentSound silence;
  return Play(options, speechServer, clock, keyboard, silence, LogPace::WhenFull, [&](const Screen& screen) { keyboard.Attach(screen); });
}

// A terminal that cannot be used (no terminal, an unknown TERM) is told by main.
RunResult RunInTerminal(const ProgramOptions& options, SpeechOut* speechServer, std::vector<ScriptStep>* replay) {
  Terminal terminal;
  SdlSoundOut sound(terminal, options.mute, [&] { terminal.Bell(); });
  // Loading SDL and finding the sound device take up to a tenth of a second:
  // draw first, and open the device while the first screen is read.
  terminal.AfterFirstScreen([&sound] { sound.OpenDevice(); });
  return Play(options, speechServer, terminal, terminal, sound, LogPace::LineByLine, [&](const Screen& screen) { terminal.Attach(screen); },
              replay);
}

// A window that cannot open (no SDL, no display, no font) is told by main,
// like any other failure before the game starts.
RunResult RunInWindow(const ProgramOptions& options, SpeechOut* speechServer, std::vector<ScriptStep>* replay) {
  Window window(WindowSettings{GameFolderOf(options), DefaultFontFile()});
  SdlSoundOut sound(window, options.mute, [&] { window.Bell(); });
  sound.OpenDevice();  // SDL is loaded for the window already
  return Play(options, speechServer, window, window, sound, LogPace::LineByLine, [&](const Screen& screen) { window.Attach(screen); },
              replay);
}

}  // namespace
}  // namespace morglub

int main(int argc, char** argv) {
  using namespace morglub;
  // A write past the file-size limit then fails with EFBIG and is reported
  // like any other failed write, instead of killing the program without a
  // word and leaving a half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
  auto parsed = ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  auto& options = std::get<ProgramOptions>(parsed);
  std::optional<std::vector<ScriptStep>> replay;
  if (options.replay) {
    replay.emplace();
    if (const auto refused = LoadReplay(options, *replay)) {
      std::cerr << "morglub: " << refused->error << '\n';
      return refused->status;
    }
  }
  std::vector<ScriptStep>* replayed = replay ? &*replay : nullptr;
  // The speech server is asked before the screen is taken, so that a player
  // who needs it hears at once, on standard error, why it will be silent.
  std::optional<SpeechDispatcher> speechServer;
  if (options.speak) {
    speechServer.emplace();
    if (!speechServer->Problem().empty()) std::cerr << "morglub: " << speechServer->Problem() << '\n';
  }
  SpeechOut* server = speechServer ? &*speechServer : nullptr;
  RunResult result;
  try {
    result = options.headless ? RunHeadless(options, server)
             : options.window ? RunInWindow(options, server, replayed)
                              : RunInTerminal(options, server, replayed);
  } catch (const std::exception& error) {
    result = {1, error.what()};
  }
  if (!result.error.empty()) std::cerr << "morglub: " << result.error << '\n';
  return result.status;
}
