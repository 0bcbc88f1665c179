// Where the window opens from what the last run left in the store: kept when it still fits
// a display, centred when it is off every display, the default when it is too big or too
// small (a smaller monitor now, a damaged value).
#if FS_HAVE_SDL

#include "engine/MemoryStore.h"
#include "engine/sdl/WindowState.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

const WindowRect kFallback{100, 100, 1088, 612};
const WindowRect kPrimary{0, 0, 1920, 1050}; // a panel takes the bottom 30 pixels
const WindowRect kRight{1920, 0, 1280, 1024};

struct PlaceCase {
    const char* name;
    WindowState remembered;
    WindowRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

WindowState State(int w, int h, std::optional<WindowRect> at = std::nullopt) {
    WindowState s;
    s.width = w;
    s.height = h;
    s.position = at;
    return s;
}

class WindowStatePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowStatePlace, OpensWhereItStillFits) {
    EXPECT_EQ(GetParam().remembered.Place({kPrimary, kRight}, kFallback), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowStatePlace,
    ::testing::Values(
        PlaceCase{"FirstRun", WindowState{}, kFallback},
        PlaceCase{"KeptOnPrimary", State(800, 500, WindowRect{40, 60}), {40, 60, 800, 500}},
        PlaceCase{
            "KeptOnSecondDisplay", State(800, 500, WindowRect{2000, 10}), {2000, 10, 800, 500}},
        PlaceCase{"DisplayGoneCentredOnPrimary",
                  State(800, 500, WindowRect{3400, 10}),
                  {560, 275, 800, 500}},
        PlaceCase{"HangingOverTheEdgeCentred",
                  State(800, 500, WindowRect{1500, 700}),
                  {560, 275, 800, 500}},
        PlaceCase{"NoPositionToldCentred", State(800, 500), {560, 275, 800, 500}},
        // A window left as large as the usable area (a 1280x720 window on a 1280x720 screen)
        // opens at that size, not at the default's share of the screen.
        PlaceCase{"AsLargeAsTheUsableAreaIsKept", State(1920, 1050), {0, 0, 1920, 1050}},
        PlaceCase{"TallerThanTheUsableAreaIsTheDefault", State(1600, 1080, WindowRect{0, 0}),
                  kFallback},
        PlaceCase{"WiderThanEveryDisplayIsTheDefault", State(3000, 600), kFallback},
        PlaceCase{"BelowTheMinimumIsTheDefault", State(200, 100, WindowRect{0, 0}), kFallback},
        PlaceCase{"NegativeSizeIsTheDefault", State(-800, 500, WindowRect{0, 0}), kFallback}),
    [](const auto& row) { return row.param.name; });

TEST(WindowState, NoDisplayKnownIsTheDefault) {
    EXPECT_EQ(State(800, 500, WindowRect{0, 0}).Place({}, kFallback), kFallback);
}

TEST(WindowState, SavedAndLoadedThroughTheStore) {
    MemoryStore store;
    WindowState s = State(1024, 600, WindowRect{-5, 30});
    s.fullscreen = true;
    s.Save(store);
    EXPECT_EQ(store.GetInt("window.width"), 1024);
    const WindowState back = WindowState::Load(store);
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 600);
    ASSERT_TRUE(back.position);
    EXPECT_EQ(back.position->x, -5);
    EXPECT_EQ(back.position->y, 30);
    EXPECT_TRUE(back.fullscreen);

    // A desktop that tells no position forgets the old one rather than keep a stale place.
    State(1024, 600).Save(store);
    EXPECT_FALSE(WindowState::Load(store).position);
    EXPECT_FALSE(WindowState::Load(store).fullscreen);
}

// The settings screen switches the same key during a run; a store from before it kept the
// choice under the window's own prefix, and that choice still holds.
TEST(WindowState, FullscreenIsTheSettingsKeyAndAnOldStoreStillOpensFullscreen) {
    MemoryStore store;
    store.SetInt("window.fullscreen", 1);
    EXPECT_TRUE(WindowState::Load(store).fullscreen);
    store.SetInt("fullscreen", 0); // the settings screen's choice wins
    EXPECT_FALSE(WindowState::Load(store).fullscreen);
    WindowState s = State(1024, 600);
    s.fullscreen = true;
    s.Save(store);
    EXPECT_EQ(store.GetInt("fullscreen", -1), 1);
}

TEST(WindowState, HalfAPositionIsNone) {
    MemoryStore store;
    store.SetInt("window.width", 800);
    store.SetInt("window.height", 500);
    store.SetInt("window.x", 40);
    EXPECT_FALSE(WindowState::Load(store).position);
}

} // namespace
} // namespace fs

#endif
