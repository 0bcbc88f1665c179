/*
 * Each call of Step draws one small transparent square, taking its texture's sides from a table
 * and its clip state from the step number, until next_ reaches the bound. The caller's clip is
 * read before drawing and put back after the flush.
 */
#include "engine/sdl/PipelineWarmUp.h"

namespace fs {

namespace {
// 3 is no power of two, 4 is.
constexpr int kSides[4][2] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};

SdlTexture MakeTexture(SDL_Renderer* renderer, int w, int h) {
    const SdlSurface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return SdlTexture();
    SDL_FillRect(s.get(), nullptr, 0);
    SdlTexture t(SDL_CreateTextureFromSurface(renderer, s.get()));
    // As the picture and text caches make theirs.
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}
} // namespace

void PipelineWarmUp::Step(SDL_Renderer* renderer) {
    if (done()) return;
    const std::size_t step = next_++;
    // Odd steps clip and each pair of steps shares a shape: step 5 takes row 2, a 3 by 4 texture,
    // clipped.
    const bool clipped = step % 2 == 1;
    const int* sides = kSides[step / 2];

    SDL_Rect oldClip{};
    SDL_RenderGetClipRect(renderer, &oldClip);
    const bool hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    const SdlTexture texture = MakeTexture(renderer, sides[0], sides[1]);
    if (!texture) return;
    // Larger than the 4 by 4 square, so clipping is on without cutting the draw away.
    const SDL_Rect clip{0, 0, 8, 8};
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    const SDL_Color none{255, 255, 255, 0};
    const SDL_Vertex v[4] = {{{0, 0}, none, {0, 0}},
                             {{4, 0}, none, {1, 0}},
                             {{4, 4}, none, {1, 1}},
                             {{0, 4}, none, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture.get(), v, 4, kIndices, 6);
    SDL_RenderFlush(renderer); // the compile happens here, not in the next frame
    SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
}

} // namespace fs
