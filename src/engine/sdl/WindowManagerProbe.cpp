#include "engine/sdl/WindowManagerProbe.h"

#if FS_HAVE_X11
// For the window manager's announcement on the root window, which SDL does not pass on.
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace fs {

bool DesktopHasWindowManager(SDL_Window* window) {
#if FS_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // A compliant window manager keeps a window id in this root property while it runs.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                      XA_WINDOW, &type, &format, &count, &after, &data);
    const bool managed = rc == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return managed;
#else
    (void)window;
    return true;
#endif
}

} // namespace fs
