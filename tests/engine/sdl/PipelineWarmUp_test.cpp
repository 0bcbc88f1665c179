// The warm-up draws into the frame being made between frames: it must leave no mark on
// the picture and leave the clip rect as the frame had it, or the next frame would show
// its quads or be clipped wrong.
#if FS_HAVE_SDL

#include "engine/sdl/PipelineWarmUp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace fs {
namespace {

struct Clip {
    const char* name;
    bool on;
};

class PipelineWarmUpTest : public ::testing::TestWithParam<Clip> {};

TEST_P(PipelineWarmUpTest, EveryStepLeavesThePictureAndTheClipAsTheyWere) {
    SDL_Init(0);
    {
        SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(target);
        SdlRendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
        ASSERT_TRUE(renderer);
        SDL_SetRenderDrawColor(renderer.get(), 200, 120, 40, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderFlush(renderer.get());
        const SDL_Rect frameClip{2, 3, 20, 10};
        if (GetParam().on) SDL_RenderSetClipRect(renderer.get(), &frameClip);
        const auto* pixels = static_cast<const std::uint8_t*>(target->pixels);
        const std::vector<std::uint8_t> before(pixels, pixels + target->pitch * target->h);

        PipelineWarmUp warm;
        std::size_t steps = 0;
        while (!warm.done() && steps < 2 * PipelineWarmUp::kSteps) {
            warm.Step(renderer.get());
            ++steps;
        }
        EXPECT_EQ(steps, PipelineWarmUp::kSteps);
        EXPECT_TRUE(warm.done());
        SDL_RenderFlush(renderer.get());
        EXPECT_EQ(std::memcmp(before.data(), pixels, before.size()), 0) << "a quad shows";
        EXPECT_EQ(SDL_RenderIsClipEnabled(renderer.get()) == SDL_TRUE, GetParam().on);
        if (GetParam().on) {
            SDL_Rect now{};
            SDL_RenderGetClipRect(renderer.get(), &now);
            EXPECT_TRUE(SDL_RectEquals(&now, &frameClip));
        }
    }
    SDL_Quit();
}

INSTANTIATE_TEST_SUITE_P(Clips, PipelineWarmUpTest,
                         ::testing::Values(Clip{"NoClip", false}, Clip{"Clipped", true}),
                         [](const ::testing::TestParamInfo<Clip>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace fs

#endif
