// The few things the page's JavaScript does for the game (web/page.js, the
// object `Module.host`): the time of day, waiting, keys, showing a frame,
// notes, and the game files kept in the browser's storage. The two waits
// suspend the game (Asyncify) and hand the tab back to the browser, so a game
// waiting for a key costs no CPU.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morglub::page {

// Lets the browser run for `milliseconds`; a key does not end it early.
void Sleep(double milliseconds);
// Lets the browser run until a key is typed or `milliseconds` have passed.
void WaitForKey(double milliseconds);

// The next key the page has seen, as the key table (web/keys.js) encodes it,
// or nothing.
std::optional<std::int32_t> NextKey();
bool HasKey();
void DropKeys();

// Shows a 640x400 frame of 0x00RRGGBB pixels.
void Present(const std::uint32_t* pixels);

// A square wave of `frequency` Hz starting `delay` seconds from now.
void PlayNote(double delay, double frequency, double length);
void Bell();

// The browser's storage of game files. Contents are bytes; the page keeps
// each as one character per byte.
std::vector<std::string> StoredNames();
std::optional<std::string> StoredFile(std::string_view name);
// False when the storage refused it (its quota is full); then nothing changed.
bool Store(std::string_view name, std::string_view contents);
void Unstore(std::string_view name);

// For the page's test hook: one screen as a headless run writes it, and the
// end of the run.
void ScreenWritten(std::string_view dump);
void MessagesWritten(std::string_view log);
void Finished(int status, std::string_view error);
// For the key table's test: a key as the game reads it.
void KeyRead(bool extended, int code);

}  // namespace morglub::page
