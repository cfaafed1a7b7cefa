// The narrator's sentences spoken by the speech server (speech-dispatcher),
// through Debian's libspeechd, loaded at run time: the game never needs it
// to be installed, and says once why it cannot speak when it is not.
#pragma once

#include <memory>
#include <string>

#include "narration/SpeechOut.h"

namespace morglub {

class SpeechDispatcher : public SpeechOut {
 public:
  SpeechDispatcher();
  ~SpeechDispatcher() override;
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

  // Why nothing will be spoken (no library, no server), or "" when all is well.
  const std::string& Problem() const { return problem_; }
  void Speak(std::string_view sentence) override;

 private:
  struct Library;
  std::unique_ptr<Library> library_;
  std::string problem_;
};

}  // namespace morglub
