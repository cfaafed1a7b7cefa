// SDL wakes its own wait for events by sending an event to the window over a
// second connection to the X server. When the game ends right after a key,
// the window can be gone before the server reads that event; the server then
// answers BadWindow, and Xlib's default handler ends the program with status
// 1 as SDL closes its connections: a failure after a clean ending.
#pragma once

namespace morglub {

// Passes over that one error (BadWindow to a sent event); every other X error
// still goes to Xlib's own handler. Called before SDL opens its display: SDL
// keeps the handler it finds and puts it back when it closes the display, so
// only one in place before that stays in place to the end.
void PassOverLateWakeUps();

}  // namespace morglub
