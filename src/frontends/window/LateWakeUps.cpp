#include "frontends/window/LateWakeUps.h"

#include <dlfcn.h>

#include <cstdlib>

// Xlib's names (None, Bool, Status...) stay inside this file.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace morglub {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib calls its error handler as a plain function, with nothing of ours to
// hand: the handler it replaced can only be kept here.
ErrorHandler xlibHandler = nullptr;

int PassOverLateWakeUp(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibHandler != nullptr ? xlibHandler(display, error) : 0;
}

}  // namespace

void PassOverLateWakeUps() {
  // Without an X display SDL draws through Wayland (or nowhere), and Xlib
  // need not be loaded at all.
  if (std::getenv("DISPLAY") == nullptr) return;
  // The library SDL then loads itself; it stays loaded, with our handler.
  void* xlib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (xlib == nullptr) return;
  auto setHandler = reinterpret_cast<SetErrorHandler>(::dlsym(xlib, "XSetErrorHandler"));
  if (setHandler == nullptr) return;
  const ErrorHandler before = setHandler(PassOverLateWakeUp);
  if (before != PassOverLateWakeUp) xlibHandler = before;
}

}  // namespace morglub
