// Sends standard error (fd 2) to /dev/null while alive, so that libraries
// complaining there (audio without a sound card) cannot scribble over the
// game's screen; the destructor puts the original back for the messages
// that come after the game.
#pragma once

namespace morglub {

class StderrSilencer {
 public:
  StderrSilencer();
  ~StderrSilencer();
  StderrSilencer(const StderrSilencer&) = delete;
  StderrSilencer& operator=(const StderrSilencer&) = delete;

  // The original standard error, or -1; for a crash handler to put back.
  int SavedDescriptor() const { return saved_; }

 private:
  int saved_ = -1;
};

}  // namespace morglub
