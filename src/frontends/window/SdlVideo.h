// The functions of SDL2 the window uses, looked up in the library when the
// window opens (see frontends/sdl/SdlLibrary.h for why at run time).
#pragma once

#include <SDL.h>

namespace morglub {

struct SdlVideo {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_getenv) GetEnv = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
  decltype(&SDL_GetDisplayUsableBounds) GetDisplayUsableBounds = nullptr;
  decltype(&SDL_CreateWindow) CreateWindow = nullptr;
  decltype(&SDL_DestroyWindow) DestroyWindow = nullptr;
  decltype(&SDL_SetWindowMinimumSize) SetWindowMinimumSize = nullptr;
  decltype(&SDL_GetWindowFlags) GetWindowFlags = nullptr;
  decltype(&SDL_SetWindowFullscreen) SetWindowFullscreen = nullptr;
  decltype(&SDL_GetWindowSurface) GetWindowSurface = nullptr;
  decltype(&SDL_UpdateWindowSurface) UpdateWindowSurface = nullptr;
  decltype(&SDL_UpdateWindowSurfaceRects) UpdateWindowSurfaceRects = nullptr;
  decltype(&SDL_CreateRGBSurfaceWithFormatFrom) CreateSurfaceFrom = nullptr;
  decltype(&SDL_FreeSurface) FreeSurface = nullptr;
  decltype(&SDL_FillRect) FillRect = nullptr;
  decltype(&SDL_UpperBlitScaled) BlitScaled = nullptr;
  decltype(&SDL_StartTextInput) StartTextInput = nullptr;
  decltype(&SDL_PollEvent) PollEvent = nullptr;
  decltype(&SDL_WaitEventTimeout) WaitEventTimeout = nullptr;
};

// The library's functions, loaded on the first call and kept for the rest of
// the program (SDL's threads may outlive the window). Throws
// WindowUnavailable when SDL2 or one of its functions cannot be found.
const SdlVideo& Sdl();

}  // namespace morglub
