// Owning handles for the SDL family's objects, so every texture, surface, font and
// sound is freed exactly once, in reverse order of creation, by its owner's destructor.
//
//   SdlSurface s(IMG_LoadSizedSVG_RW(rw, 96, 96));   // freed when s goes
//   SdlTexture t(SDL_CreateTextureFromSurface(renderer, s.get()));
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <memory>

namespace fs {

namespace detail {
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
};
} // namespace detail

using SdlWindow = std::unique_ptr<SDL_Window, detail::SdlDeleter>;
using SdlRendererHandle = std::unique_ptr<SDL_Renderer, detail::SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, detail::SdlDeleter>;
using SdlSurface = std::unique_ptr<SDL_Surface, detail::SdlDeleter>;
using TtfFont = std::unique_ptr<TTF_Font, detail::SdlDeleter>;
using MixChunk = std::unique_ptr<Mix_Chunk, detail::SdlDeleter>;
using MixMusic = std::unique_ptr<Mix_Music, detail::SdlDeleter>;

} // namespace fs
