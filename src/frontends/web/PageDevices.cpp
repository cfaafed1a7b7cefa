#include "frontends/web/PageDevices.h"

#include <algorithm>
#include <cmath>

#include "console/Cp437.h"
#include "frontends/web/PageHost.h"

namespace morglub {
namespace {

// The key table's encoding (web/keys.js): which kind of key, in the bits
// above the code.
constexpr std::int32_t kKindShift = 24;
constexpr std::int32_t kCodeMask = (1 << kKindShift) - 1;
enum PageKeyKind : std::int32_t { kPageChar = 0, kPageExtended = 1, kPageText = 2 };

// The longest a wait hands the tab to the browser in one piece: a wait
// forever ends now and then to look again (a timer in the browser cannot
// wait for ever).
constexpr double kLongestWaitMs = 3600.0 * 1000.0;

double MillisecondsUntil(double until, double now) {
  return std::clamp(std::ceil((until - now) * 1000.0), 0.0, kLongestWaitMs);
}

}  // namespace

std::optional<KeyPress> KeyFromPage(std::int32_t encoded) {
  const std::int32_t code = encoded & kCodeMask;
  switch (encoded >> kKindShift) {
    case kPageChar:
      if (code > 0xFF) return std::nullopt;
      return KeyPress::Char(static_cast<std::uint8_t>(code));
    case kPageExtended:
      if (code > 0xFF) return std::nullopt;
      return KeyPress::Extended(static_cast<std::uint8_t>(code));
    case kPageText:
      // A character typed: the code page's glyph for it, if it has one.
      if (code > 0 && code < 0x80) return KeyPress::Char(static_cast<std::uint8_t>(code));
      if (const auto glyph = UnicodeToCp437(static_cast<char32_t>(code))) return KeyPress::Char(*glyph);
      return std::nullopt;
    default: return std::nullopt;
  }
}

void PageDevices::SleepUntil(double until) {
  presenter_.Present();
  while (Now() < until) {
    page::Sleep(MillisecondsUntil(std::min(until, presenter_.NextChange()), Now()));
    presenter_.Present();
  }
}

std::optional<KeyPress> PageDevices::Poll() {
  presenter_.Present();
  while (const auto encoded = page::NextKey()) {
    if (const auto key = KeyFromPage(*encoded)) return key;
  }
  return std::nullopt;
}

void PageDevices::WaitForKey(double deadline) {
  presenter_.Present();
  while (Now() < deadline) {
    page::WaitForKey(MillisecondsUntil(std::min(deadline, presenter_.NextChange()), Now()));
    presenter_.Present();
    if (page::HasKey()) return;
  }
}

void PageDevices::DiscardTyped() { page::DropKeys(); }

}  // namespace morglub
