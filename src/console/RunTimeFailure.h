// A run-time failure of the game: a file that cannot be read or written, a
// damaged image or game file. Start-up decides what follows (a new game, or
// the end of the program with the message).
#pragma once

#include <stdexcept>
#include <string>

namespace morglub {

class RunTimeFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morglub
