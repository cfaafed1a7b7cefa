/*
 * Loads SDL2 at run time and fills an SdlVideo with pointers to the functions the window calls.
 * Load opens the library and Find looks up each exported name into the field of matching type,
 * stopping with WindowUnavailable at the first name missing. Sdl runs Load once and hands every
 * caller that table.
 */
#include "frontends/window/SdlVideo.h"

#include <string>

#include "frontends/sdl/SdlLibrary.h"
#include "frontends/window/Window.h"

namespace morglub {
namespace {

template <typename Function>
void Find(void* library, const char* name, Function& function) {
  // Function is the field's own pointer type, so the symbol is stored with SDL's signature; the
  // message names the missing symbol.
  if (!FindSdlFunction(library, name, function)) throw WindowUnavailable(std::string("the SDL2 library has no ") + name);
}

SdlVideo Load() {
  void* library = OpenSdlLibrary();
  // dlerror is read at once, before another loader call can replace its reason.
  if (library == nullptr) throw WindowUnavailable(std::string("--window needs the SDL2 library: ") + ::dlerror());
  SdlVideo sdl;
  Find(library, "SDL_SetHint", sdl.SetHint);
  Find(library, "SDL_getenv", sdl.GetEnv);
  Find(library, "SDL_GetError", sdl.GetError);
  Find(library, "SDL_InitSubSystem", sdl.InitSubSystem);
  Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem);
  Find(library, "SDL_GetCurrentVideoDriver", sdl.GetCurrentVideoDriver);
  Find(library, "SDL_GetDisplayUsableBounds", sdl.GetDisplayUsableBounds);
  Find(library, "SDL_CreateWindow", sdl.CreateWindow);
  Find(library, "SDL_DestroyWindow", sdl.DestroyWindow);
  Find(library, "SDL_SetWindowMinimumSize", sdl.SetWindowMinimumSize);
  Find(library, "SDL_GetWindowFlags", sdl.GetWindowFlags);
  Find(library, "SDL_SetWindowFullscreen", sdl.SetWindowFullscreen);
  Find(library, "SDL_GetWindowSurface", sdl.GetWindowSurface);
  Find(library, "SDL_UpdateWindowSurface", sdl.UpdateWindowSurface);
  Find(library, "SDL_UpdateWindowSurfaceRects", sdl.UpdateWindowSurfaceRects);
  Find(library, "SDL_CreateRGBSurfaceWithFormatFrom", sdl.CreateSurfaceFrom);
  Find(library, "SDL_FreeSurface", sdl.FreeSurface);
  Find(library, "SDL_FillRect", sdl.FillRect);
  Find(library, "SDL_UpperBlitScaled", sdl.BlitScaled);
  Find(library, "SDL_StartTextInput", sdl.StartTextInput);
  Find(library, "SDL_PollEvent", sdl.PollEvent);
  Find(library, "SDL_WaitEventTimeout", sdl.WaitEventTimeout);
  return sdl;
}

}  // namespace

const SdlVideo& Sdl() {
  // Built once even when threads call together; if Load throws, the next call tries again.
  static const SdlVideo sdl = Load();
  return sdl;
}

}  // namespace morglub
