// A frame drawn after many ticks that drew nothing (a headless stretch, a window's
// fast-forward or the ticks it runs together) must show exactly what a frame drawn after
// every tick shows: the moving cues are placed at the draw from what the ticks left, so any
// of them that still kept its own clock per drawn frame would show up here as another picture.
#if FS_HAVE_SDL

#include "engine/sdl/DrawList.h"
#include "game/ClassState.h"
#include "game/ReducedMotion.h"
#include "support/KitchenHarness.h"

#include <cstdint>
#include <vector>

namespace fs {
namespace {

constexpr Vector2 kScreen{1280, 720};
constexpr int kLookEvery = 23; // ticks between the frames compared

// A game with every moving cue in it: plates popping in and sliding along the rail, an egg
// through all its stages in a pan (flame, steam, gleam, the ready flash, smoke, char), a
// hover on a button. The hash of each compared frame's draw list, in order.
std::vector<std::uint64_t> Play(bool drawEveryTick, bool calm) {
    ResetClassState();
    Random::Seed(1);
    testing::KitchenHarness k;
    if (calm) k.engine->store().SetInt(ReducedMotion::kKey, 1);
    if (drawEveryTick) k.DrawEveryTick();
    k.StartGame("classic");
    k.OpenDrawerOf(FoodID::EGG);
    k.Drag(k.ShelfFood(FoodID::EGG)->transform().position(), k.PanAt(0));
    std::vector<std::uint64_t> frames;
    // An egg is burnt well within ten seconds.
    for (int i = 1; i <= 10 * 60; ++i) {
        if (i == 200) k.headless->Move(k.ScreenPointOf("PauseButton"));
        k.Tick();
        if (i % kLookEvery != 0) continue;
        k.DrawFrame();
        frames.push_back(DrawList::Build(k.world(), kScreen).Hash());
    }
    return frames;
}

class DrawnLaterTest : public ::testing::TestWithParam<bool> {};

TEST_P(DrawnLaterTest, AFrameAfterUndrawnTicksShowsWhatOneAfterEveryTickShows) {
    const bool calm = GetParam();
    const std::vector<std::uint64_t> everyTick = Play(true, calm);
    const std::vector<std::uint64_t> nowAndThen = Play(false, calm);
    ASSERT_EQ(everyTick.size(), nowAndThen.size());
    for (std::size_t i = 0; i < everyTick.size(); ++i)
        EXPECT_EQ(everyTick[i], nowAndThen[i])
            << "frame after tick " << (i + 1) * static_cast<std::size_t>(kLookEvery);
    std::size_t changes = 0;
    for (std::size_t i = 1; i < everyTick.size(); ++i)
        if (everyTick[i] != everyTick[i - 1]) ++changes;
    EXPECT_GT(changes, everyTick.size() / 2)
        << "the picture moves, so the frames compare something";
}

INSTANTIATE_TEST_SUITE_P(Motion, DrawnLaterTest, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "Calm" : "Moving"; });

} // namespace
} // namespace fs

#endif
