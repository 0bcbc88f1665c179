// Build tool: rasterises the application icon at the sizes the desktop's icon theme wants,
// with the same SVG rasteriser the game draws its art with, so no extra tool is needed.
//
//   fs_svg_to_png icon.svg 48 icon-48.png
#include "engine/sdl/SdlHandles.h"

#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fs_svg_to_png IN.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "fs_svg_to_png: bad size '%s'\n", argv[2]);
        return 2;
    }
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> in(SDL_RWFromFile(argv[1], "rb"),
                                                             SDL_RWclose);
    if (!in) {
        std::fprintf(stderr, "fs_svg_to_png: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const fs::SdlSurface picture(IMG_LoadSizedSVG_RW(in.get(), size, size));
    if (!picture) {
        std::fprintf(stderr, "fs_svg_to_png: cannot rasterise %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    if (IMG_SavePNG(picture.get(), argv[3]) != 0) {
        std::fprintf(stderr, "fs_svg_to_png: cannot write %s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
