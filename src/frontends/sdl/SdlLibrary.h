// SDL2, loaded at run time. As Debian builds it, SDL2 brings some fifty
// libraries (X11, Wayland, PulseAudio, ALSA, codecs); linked into the program
// they would cost every start, the terminal's, a muted or a headless one, a
// dozen milliseconds and six megabytes. So the sound output and the window
// load it themselves, only when they are wanted, and look up the functions
// they use.
#pragma once

#include <dlfcn.h>

namespace morglub {

// The library, or nullptr when it cannot be loaded. It stays loaded to the
// end of the program: SDL's threads, and those of a sound server's client,
// may outlive what used them.
inline void* OpenSdlLibrary() { return ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL); }

// Points `function` at the library's function `name`; false when it has none.
template <typename Function>
bool FindSdlFunction(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

}  // namespace morglub
