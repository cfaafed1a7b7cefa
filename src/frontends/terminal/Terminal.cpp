#include "frontends/terminal/Terminal.h"

#include <stdexcept>

namespace morglub {

struct Terminal::Impl {};

Terminal::Terminal() { throw std::runtime_error("the terminal front end is not built yet"); }
Terminal::~Terminal() = default;
void Terminal::Attach(const Screen&) {}
double Terminal::Now() const { return 0; }
void Terminal::SleepUntil(double) {}
std::optional<KeyPress> Terminal::Poll() { return std::nullopt; }
void Terminal::WaitForKey(double) {}
void Terminal::DiscardTyped() {}
void Terminal::Bell() {}

}  // namespace morglub
