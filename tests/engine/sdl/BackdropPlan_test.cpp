// The backdrop holds the frame's leading commands only while they are what the frame
// draws: it starts once they have held still long enough and cover enough of the screen
// to be worth a copy, and a change among them ends it in that same frame.
#if FS_HAVE_SDL

#include "engine/sdl/BackdropPlan.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

constexpr float kScreen = 100 * 100;

// A wall over the whole screen, a counter over a third, and a moving food.
struct Kitchen {
    std::vector<std::uint64_t> keys{1, 2, 3};
    std::vector<float> areas{kScreen, kScreen / 3, 50};
};

BackdropPlan::Step Frames(BackdropPlan& plan, Kitchen& k, std::uint64_t n, bool foodMoves) {
    BackdropPlan::Step last;
    for (std::uint64_t i = 0; i < n; ++i) {
        if (foodMoves) ++k.keys[2];
        last = plan.Next(k.keys, k.areas, kScreen);
    }
    return last;
}

TEST(BackdropPlanTest, TheStillPrefixIsKeptOnceItHeldStillAndDrawnIntoTheBackdropOnce) {
    BackdropPlan plan;
    Kitchen k;
    const BackdropPlan::Step early = Frames(plan, k, BackdropPlan::kSteadyFrames - 1, true);
    EXPECT_EQ(early.kept, 0u);
    const BackdropPlan::Step starts = Frames(plan, k, 1, true);
    EXPECT_EQ(starts.kept, 2u) << "the wall and the counter; the moving food is drawn each frame";
    EXPECT_TRUE(starts.redraw);
    const BackdropPlan::Step then = Frames(plan, k, 5, true);
    EXPECT_EQ(then.kept, 2u);
    EXPECT_FALSE(then.redraw);
}

TEST(BackdropPlanTest, AChangeAmongTheKeptCommandsEndsItInThatFrame) {
    BackdropPlan plan;
    Kitchen k;
    Frames(plan, k, BackdropPlan::kSteadyFrames + 2, true);
    k.keys[1] = 99; // the counter is drawn elsewhere
    // The wall alone still held still, and is worth a copy by itself.
    const BackdropPlan::Step wall = Frames(plan, k, 1, true);
    EXPECT_EQ(wall.kept, 1u);
    EXPECT_TRUE(wall.redraw);
    EXPECT_EQ(Frames(plan, k, BackdropPlan::kSteadyFrames, true).kept, 1u)
        << "a kept backdrop is not redrawn to take in more";
    k.keys[0] = 98; // and the wall moves too
    EXPECT_EQ(Frames(plan, k, 1, true).kept, 0u);
}

TEST(BackdropPlanTest, OnlyAPrefixCoveringMostOfTheScreenIsWorthACopy) {
    struct Case {
        const char* name;
        std::vector<float> areas;
        std::size_t kept;
    };
    const Case cases[] = {
        {"small pictures", {kScreen / 4, kScreen / 4, kScreen / 5}, 0},
        {"together enough", {kScreen / 2, kScreen / 4, kScreen / 5}, 3},
        {"only text and shapes off the screen", {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        BackdropPlan plan;
        Kitchen k;
        k.areas = c.areas;
        EXPECT_EQ(Frames(plan, k, BackdropPlan::kSteadyFrames + 1, false).kept, c.kept) << c.name;
    }
}

TEST(BackdropPlanTest, AfterInvalidateTheSameCommandsAreDrawnAgainOnce) {
    BackdropPlan plan;
    Kitchen k;
    Frames(plan, k, BackdropPlan::kSteadyFrames + 2, true);
    plan.Invalidate();
    const BackdropPlan::Step again = Frames(plan, k, 1, true);
    EXPECT_EQ(again.kept, 2u);
    EXPECT_TRUE(again.redraw);
    EXPECT_FALSE(Frames(plan, k, 1, true).redraw);
    plan.Drop();
    EXPECT_EQ(Frames(plan, k, 1, true).kept, 2u) << "still, so it starts again at once";
    k.keys.resize(1); // fewer commands than were kept
    k.areas.resize(1);
    const BackdropPlan::Step fewer = Frames(plan, k, 1, false);
    EXPECT_EQ(fewer.kept, 1u);
    EXPECT_TRUE(fewer.redraw);
}

} // namespace
} // namespace fs

#endif
