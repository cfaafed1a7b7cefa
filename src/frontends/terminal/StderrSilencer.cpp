/*
 * Moves the real standard error to a close-on-exec descriptor numbered 3 or above, points fd 2 at
 * /dev/null, and restores fd 2 in the destructor.
 */
#include "frontends/terminal/StderrSilencer.h"

#include <fcntl.h>
#include <unistd.h>

namespace morglub {

StderrSilencer::StderrSilencer() {
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ < 0) return;
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  dup2(null, STDERR_FILENO);
  close(null);
}

StderrSilencer::~StderrSilencer() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace morglub
