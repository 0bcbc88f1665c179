#include "engine/sdl/SdlSession.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace fs {

SdlSession::SdlSession() {
    // One pointer model: the engine gets fingers as touches and the mouse as the mouse,
    // never one echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, FS_PRODUCT_NAME);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    video_ = true;
    // With no display SDL falls back to drivers that draw nowhere; a player would get an
    // invisible window that never ends. Only a test asks for those by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        error_ = "no display to open a window on";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL2_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SdlSession::~SdlSession() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (video_) SDL_Quit();
}

} // namespace fs
