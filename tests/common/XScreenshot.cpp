#include "common/XScreenshot.h"

#if FS_HAVE_X11 && FS_HAVE_SDL
#include <SDL2/SDL_image.h>

#include <memory>
// Last: Xlib's macros (None, Bool, Status) would break the headers after it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace fs {

bool SaveXScreenshot(const std::string& display, const std::string& file) {
#if FS_HAVE_X11 && FS_HAVE_SDL
    const std::unique_ptr<Display, int (*)(Display*)> d(XOpenDisplay(display.c_str()),
                                                        XCloseDisplay);
    if (!d) return false;
    const ::Window root = DefaultRootWindow(d.get());
    XWindowAttributes a;
    if (!XGetWindowAttributes(d.get(), root, &a)) return false;
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(d.get(), root, 0, 0, static_cast<unsigned>(a.width),
                  static_cast<unsigned>(a.height), AllPlanes, ZPixmap),
        [](XImage* i) { return XDestroyImage(i); }); // a macro, so no address of its own
    // Xvfb's 24-bit screens hold one pixel in 32 bits, blue first.
    if (!image || image->bits_per_pixel != 32) return false;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image->data, image->width, image->height, 32,
                                           image->bytes_per_line, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
#else
    (void)display;
    (void)file;
    return false;
#endif
}

} // namespace fs
