// Where the narrator's sentences go: a file, standard output, a speech
// server. One plain sentence at a time, in the order things happen.
#pragma once

#include <string_view>

namespace morglub {

class SpeechOut {
 public:
  virtual ~SpeechOut() = default;
  virtual void Speak(std::string_view sentence) = 0;
};

}  // namespace morglub
