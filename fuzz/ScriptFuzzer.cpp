// Feeds any bytes to the script reader of headless runs. A script is read or
// refused with a short message naming its line; it never asks for more than
// the reader's bound of keys and checkpoints.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "frontends/headless/Script.h"

namespace {

constexpr std::size_t kMaxSteps = 1000000;
constexpr std::size_t kMaxMessageLength = 160;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morglub;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const auto steps = ParseScript(in, "fuzz.txt");
    std::size_t asked = 0;
    for (const ScriptStep& step : steps) {
      if (step.line < 1 || step.times < 1 || step.times > 100000) __builtin_trap();
      asked += static_cast<std::size_t>(step.times);
      if (step.kind == ScriptStep::Kind::Idle && !(step.seconds >= 0 && step.seconds <= 365 * 24 * 3600.0)) {
        __builtin_trap();
      }
    }
    if (asked > kMaxSteps) __builtin_trap();
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    if (message.rfind("fuzz.txt:", 0) != 0 || message.size() > kMaxMessageLength) __builtin_trap();
  }
  return 0;
}
