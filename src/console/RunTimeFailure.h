// A run-time failure of the game: a file that cannot be read or written, a
// damaged image or game file. Start-up decides what follows (a new game, or
// the end of the program with the message).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace morglub {

class RunTimeFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that could not be written: the whole story, and why in the
// system's own short words ("Permission denied").
class WriteFailure : public RunTimeFailure {
 public:
  WriteFailure(const std::string& message, std::string why) : RunTimeFailure(message), why_(std::move(why)) {}
  const std::string& Why() const { return why_; }

 private:
  std::string why_;
};

}  // namespace morglub
