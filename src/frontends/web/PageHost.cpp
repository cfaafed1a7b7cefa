/*
 * Binds each page:: function to a JavaScript import on Module.host, declared with EM_JS or, for
 * the two waits, with EM_ASYNC_JS. Strings cross as a pointer and a byte length and are decoded as
 * UTF-8 on the JavaScript side. Stored files cross as one character per byte. The list of stored
 * names comes back in memory that the JavaScript allocates with _malloc, and StoredNames frees it.
 * A stored file is read by asking for its size first and then copying it into a buffer of that
 * size.
 */
#include "frontends/web/PageHost.h"

#include <emscripten.h>

#include <cstdlib>

// Each import is one call into `Module.host`; what it does lives in the page.
// clang-format off
EM_ASYNC_JS(void, morglub_sleep, (double ms), { await Module.host.sleep(ms); });
// EM_ASYNC_JS awaits the page's promise, so the C++ caller resumes only when the wait ends.
EM_ASYNC_JS(void, morglub_wait_for_key, (double ms), { await Module.host.waitForKey(ms); });
// The page returns a negative number when no key is waiting.
EM_JS(int, morglub_next_key, (), { return Module.host.nextKey(); });
EM_JS(int, morglub_has_key, (), { return Module.host.hasKey() ? 1 : 0; });
EM_JS(void, morglub_drop_keys, (), { Module.host.dropKeys(); });
// The view spans 640*400 pixels of four bytes each, taken straight from the wasm heap.
EM_JS(void, morglub_present, (const void* pixels), { Module.host.present(HEAPU8.subarray(pixels, pixels + 640 * 400 * 4)); });
EM_JS(void, morglub_play_note, (double delay, double frequency, double length), { Module.host.playNote(delay, frequency, length); });
EM_JS(void, morglub_bell, (), { Module.host.bell(); });
// The names are joined with newlines into one UTF-8 string, and the caller owns the buffer.
EM_JS(char*, morglub_stored_names, (), {
  const text = Module.host.storedNames().join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// -1 tells a missing file apart from an empty one.
EM_JS(int, morglub_stored_size, (const char* name, int nameLength), {
  const file = Module.host.storedFile(UTF8ToString(name, nameLength));
  return file === null ? -1 : file.length;
});
// Only the low byte of each character is kept, and `out` must have room for the size reported
// before.
EM_JS(void, morglub_stored_copy, (const char* name, int nameLength, char* out), {
  const file = Module.host.storedFile(UTF8ToString(name, nameLength));
  for (let i = 0; i < file.length; ++i) HEAPU8[out + i] = file.charCodeAt(i) & 0xff;
});
EM_JS(int, morglub_store, (const char* name, int nameLength, const char* bytes, int length), {
  let file = "";
  for (let i = 0; i < length; i += 8192) {
    // Bytes are turned into characters 8192 at a time, which keeps the argument list given to
    // apply short.
    file += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
  }
  return Module.host.store(UTF8ToString(name, nameLength), file) ? 1 : 0;
});
EM_JS(void, morglub_unstore, (const char* name, int nameLength), { Module.host.unstore(UTF8ToString(name, nameLength)); });
EM_JS(void, morglub_screen_written, (const char* dump, int length), { Module.host.screenWritten(UTF8ToString(dump, length)); });
EM_JS(void, morglub_messages_written, (const char* log, int length), { Module.host.messagesWritten(UTF8ToString(log, length)); });
EM_JS(void, morglub_finished, (int status, const char* error, int length), { Module.host.finished(status, UTF8ToString(error, length)); });
EM_JS(void, morglub_key_read, (int extended, int code), { Module.host.keyRead(extended !== 0, code); });
// clang-format on

namespace morglub::page {
namespace {

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void Sleep(double milliseconds) { morglub_sleep(milliseconds); }
void WaitForKey(double milliseconds) { morglub_wait_for_key(milliseconds); }

std::optional<std::int32_t> NextKey() {
  const int key = morglub_next_key();
  if (key < 0) return std::nullopt;
  return key;
}
bool HasKey() { return morglub_has_key() != 0; }
void DropKeys() { morglub_drop_keys(); }

void Present(const std::uint32_t* pixels) { morglub_present(pixels); }

void PlayNote(double delay, double frequency, double length) { morglub_play_note(delay, frequency, length); }
void Bell() { morglub_bell(); }

// Splits on newlines: "a", a newline, then "b" gives two names, and an empty string gives none.
std::vector<std::string> StoredNames() {
  char* joined = morglub_stored_names();
  std::vector<std::string> names;
  std::string_view rest(joined);
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    names.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  std::free(joined);
  return names;
}

// A size of 0 skips the copy and gives an empty string, not nothing.
std::optional<std::string> StoredFile(std::string_view name) {
  const int size = morglub_stored_size(name.data(), Length(name));
  if (size < 0) return std::nullopt;
  std::string contents(static_cast<std::size_t>(size), '\0');
  if (size > 0) morglub_stored_copy(name.data(), Length(name), contents.data());
  return contents;
}

bool Store(std::string_view name, std::string_view contents) {
  return morglub_store(name.data(), Length(name), contents.data(), Length(contents)) != 0;
}

void Unstore(std::string_view name) { morglub_unstore(name.data(), Length(name)); }

void ScreenWritten(std::string_view dump) { morglub_screen_written(dump.data(), Length(dump)); }
void MessagesWritten(std::string_view log) { morglub_messages_written(log.data(), Length(log)); }
void Finished(int status, std::string_view error) { morglub_finished(status, error.data(), Length(error)); }

void KeyRead(bool extended, int code) { morglub_key_read(extended ? 1 : 0, code); }

}  // namespace morglub::page
