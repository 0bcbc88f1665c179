// A software GL (Mesa's llvmpipe) compiles a new shader variant, 25 to 75 ms of CPU, the
// first time a draw meets a new state: a texture whose width or height is a power of two
// or not, a clip rect on or off. Met in the middle of a game, that is
// a dropped frame. Between frames this draws each such state once, invisibly (alpha 0,
// into the back buffer the next frame clears), so the frames only meet states compiled
// already. One state per step: each step may take one compile.
//
//   PipelineWarmUp warm;
//   if (!warm.done()) warm.Step(renderer);   // in a gap between frames
#pragma once

#include "engine/sdl/SdlHandles.h"

#include <cstddef>

namespace fs {

class PipelineWarmUp {
public:
    bool done() const { return next_ >= kSteps; }
    // Draws the next state and flushes it to the device. The caller's clip rect and draw
    // colour are put back.
    void Step(SDL_Renderer* renderer);
    std::size_t stepsDone() const { return next_; }

    // The four power-of-two shapes of a texture, each without and with a clip rect. No
    // untextured state: plain rectangles are drawn with a white texel too.
    static constexpr std::size_t kSteps = 8;

private:
    std::size_t next_ = 0;
};

} // namespace fs
