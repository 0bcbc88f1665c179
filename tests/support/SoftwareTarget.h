// A 64x64 surface with SDL's software renderer on it and a font library, for tests of the
// window backend's caches and renderer that need no window. SDL and its font library live
// exactly as long as the target: SDL keeps its error text in thread storage only SDL_Quit
// frees.
//
//   testing::SoftwareTarget sdl;
//   TextCache texts{sdl.renderer.get(), sdl.fonts};
#pragma once

#if FS_HAVE_SDL

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"

#include <SDL2/SDL_ttf.h>

namespace fs::testing {

struct SoftwareTarget {
    struct Lifetime {
        Lifetime() {
            SDL_Init(0);
            TTF_Init();
        }
        ~Lifetime() {
            TTF_Quit();
            SDL_Quit();
        }
        Lifetime(const Lifetime&) = delete;
        Lifetime& operator=(const Lifetime&) = delete;
    } lifetime;
    SdlSurface target{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    SdlRendererHandle renderer{SDL_CreateSoftwareRenderer(target.get())};
    FontLibrary fonts;
};

} // namespace fs::testing

#endif
