#include "frontends/speech/SpeechDispatcher.h"

#include <dlfcn.h>

namespace morglub {
namespace {

// The few declarations of libspeechd.h the game uses, so that building it
// needs no speech package either.
struct SpdConnection;
constexpr int kSpdModeSingle = 0;
constexpr int kSpdText = 3;  // SPD_TEXT: said in turn, after what is being said
using SpdOpen = SpdConnection* (*)(const char*, const char*, const char*, int);
using SpdSay = int (*)(SpdConnection*, int, const char*);
using SpdClose = void (*)(SpdConnection*);

template <typename Function>
bool Find(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

struct SpeechDispatcher::Library {
  void* handle = nullptr;
  SpdOpen open = nullptr;
  SpdSay say = nullptr;
  SpdClose close = nullptr;
  SpdConnection* connection = nullptr;
};

SpeechDispatcher::SpeechDispatcher() {
  auto library = std::make_unique<Library>();
  // The library stays loaded to the end of the program, as the client's
  // threads may outlive the connection.
  library->handle = ::dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library->handle == nullptr) {
    problem_ = "--speak needs libspeechd (Debian package libspeechd2) and a speech server (speech-dispatcher)";
    return;
  }
  if (!Find(library->handle, "spd_open", library->open) || !Find(library->handle, "spd_say", library->say) ||
      !Find(library->handle, "spd_close", library->close)) {
    problem_ = "--speak: this libspeechd lacks spd_open, spd_say or spd_close";
    return;
  }
  library->connection = library->open("morglub", "main", nullptr, kSpdModeSingle);
  if (library->connection == nullptr) {
    problem_ = "--speak: the speech server (speech-dispatcher) does not answer";
    return;
  }
  library_ = std::move(library);
}

SpeechDispatcher::~SpeechDispatcher() {
  if (library_) library_->close(library_->connection);
}

void SpeechDispatcher::Speak(std::string_view sentence) {
  if (!library_) return;
  library_->say(library_->connection, kSpdText, std::string(sentence).c_str());
}

}  // namespace morglub
