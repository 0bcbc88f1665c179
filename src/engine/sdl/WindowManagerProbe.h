// Whether something manages the window's desktop. On a bare X server (Xvfb, a kiosk) no
// one answers a fullscreen request, yet SDL reports the window as resized to the whole
// screen; the backend then makes fullscreen itself by moving and sizing the window, which
// the X server does at once.
//
//   if (!DesktopHasWindowManager(window)) { /* size the window to the display ourselves */ }
#pragma once

#include <SDL2/SDL_video.h>

namespace fs {

// True on every desktop but X11 without a window manager (Wayland always has a compositor).
bool DesktopHasWindowManager(SDL_Window* window);

} // namespace fs
