// What a frame hides is not drawn: everything under an opaque rectangle or picture that
// fills the screen (the menu's wall over the kitchen) is neither rasterised nor drawn, and
// anything that lets a little of it show keeps it. What stays still is copied from the
// backdrop, and a frame drawn so has the pixels of the frame drawn whole.
#if FS_HAVE_SDL

#include "engine/sdl/SdlRenderer.h"

#include "support/SoftwareTarget.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs {
namespace {

struct CoverCase {
    const char* name;
    const char* picture; // null: a plain rectangle
    float alpha;
    Vector2 topLeft, bottomRight;
    bool clipped;
    bool rotated;
    bool hides;
};

class SdlRendererCover : public ::testing::TestWithParam<CoverCase>,
                         public testing::SoftwareTarget {
public:
    static DrawCommand Quad(DrawCommand::Kind kind, Vector2 a, Vector2 b) {
        DrawCommand c;
        c.kind = kind;
        c.corners[0] = a;
        c.corners[1] = {b.x, a.y};
        c.corners[2] = b;
        c.corners[3] = {a.x, b.y};
        c.pixelWidth = static_cast<int>(b.x - a.x);
        c.pixelHeight = static_cast<int>(b.y - a.y);
        return c;
    }
};

TEST_P(SdlRendererCover, OnlyWhatIsOpaqueOverTheWholeScreenHidesWhatIsUnder) {
    const CoverCase& c = GetParam();
    DrawList list;
    list.screen = {64, 64};
    DrawCommand under = Quad(DrawCommand::Kind::Sprite, {0, 0}, {64, 64});
    under.resource = "Sprites/Demo/tomato";
    DrawCommand wall = Quad(c.picture ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Rect,
                            c.topLeft, c.bottomRight);
    if (c.picture) wall.resource = c.picture;
    wall.color = {0.9f, 0.8f, 0.6f, c.alpha};
    wall.clip = {0, 0, 64, 64, c.clipped};
    if (c.rotated) { // the same square turned a quarter and a bit
        for (Vector2& p : wall.corners)
            p = {32 + (p.x - 32) * 0.98f - (p.y - 32) * 0.2f,
                 32 + (p.x - 32) * 0.2f + (p.y - 32) * 0.98f};
    }
    DrawCommand over = Quad(DrawCommand::Kind::Sprite, {8, 8}, {40, 40});
    over.resource = "Sprites/Demo/plate";
    list.commands = {under, wall, over};

    SdlRenderer drawer(nullptr, fonts);
    drawer.StartPictures(list); // what the first frame hands to the workers
    drawer.SetRenderer(renderer.get());
    drawer.DrawExactlyOnce();
    drawer.Draw(list);
    const std::size_t wallPictures = c.picture ? 1 : 0;
    EXPECT_EQ(drawer.pictures().size(), (c.hides ? 1u : 2u) + wallPictures);
    // The picture on top is drawn either way.
    EXPECT_FALSE(
        drawer.pictures().IsPlaceholder(drawer.pictures().Get("Sprites/Demo/plate", 32, 32)));
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SdlRendererCover,
    ::testing::Values(
        CoverCase{"Opaque", nullptr, 1, {-10, -10}, {100, 100}, false, false, true},
        CoverCase{"ExactlyTheScreen", nullptr, 1, {0, 0}, {64, 64}, false, false, true},
        CoverCase{"NearlyOpaque", nullptr, 0.99f, {-10, -10}, {100, 100}, false, false, false},
        CoverCase{"OnePixelShort", nullptr, 1, {0, 0}, {63, 64}, false, false, false},
        CoverCase{"Clipped", nullptr, 1, {-10, -10}, {100, 100}, true, false, false},
        CoverCase{"Turned", nullptr, 1, {-40, -40}, {104, 104}, false, true, false},
        // The demo wall is opaque but for its softened last rows.
        CoverCase{
            "OpaquePicture", "Sprites/Demo/wall", 1, {-10, -10}, {74, 84}, false, false, true},
        CoverCase{"PictureWithClearCorners",
                  "Sprites/Demo/tomato",
                  1,
                  {-10, -10},
                  {74, 74},
                  false,
                  false,
                  false}),
    [](const auto& row) { return std::string(row.param.name); });

struct BackdropCase {
    const char* name;
    // What changes in the frame after the backdrop started (the food moves every frame).
    std::function<void(DrawList&)> change;
    std::size_t keptAfter;
};

class SdlRendererBackdrop : public ::testing::TestWithParam<BackdropCase>,
                            public testing::SoftwareTarget {
public:
    std::vector<Uint32> Pixels() {
        std::vector<Uint32> px(64 * 64);
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4);
        return px;
    }
    // A wall picture, a translucent shade over part of it and a food on top, on a 64 x 64
    // screen.
    static DrawList Kitchen(const char* wallPicture, Vector2 wallTopLeft, Vector2 wallBottomRight) {
        DrawList list;
        list.screen = {64, 64};
        list.background = {0.2f, 0.3f, 0.4f, 1};
        DrawCommand wall =
            SdlRendererCover::Quad(DrawCommand::Kind::Sprite, wallTopLeft, wallBottomRight);
        wall.resource = wallPicture;
        DrawCommand shade = SdlRendererCover::Quad(DrawCommand::Kind::Rect, {10, 10}, {50, 40});
        shade.color = {0, 0.5f, 0, 0.5f};
        DrawCommand food = SdlRendererCover::Quad(DrawCommand::Kind::Sprite, {20, 20}, {44, 44});
        food.resource = "Sprites/Demo/plate";
        list.commands = {wall, shade, food};
        return list;
    }
};

TEST_P(SdlRendererBackdrop, AFrameOverTheBackdropHasThePixelsOfTheFrameDrawnWhole) {
    DrawList list = Kitchen("Sprites/Demo/tomato", {-6, -4}, {70, 60});

    SdlRenderer drawer(renderer.get(), fonts, 0);
    const auto frame = [&](int i) {
        for (Vector2& p : list.commands[2].corners)
            p.x += i % 2 ? 1.0f : -1.0f;
        drawer.Draw(list);
    };
    drawer.DrawExactlyOnce();
    drawer.Draw(list);
    for (int i = 0; i < static_cast<int>(BackdropPlan::kSteadyFrames) + 2; ++i)
        frame(i);
    ASSERT_EQ(drawer.backdropCommands(), 2u) << "the wall and the shade are copied";
    EXPECT_EQ(Pixels(), [&] {
        drawer.DrawExactlyOnce();
        drawer.Draw(list);
        return Pixels();
    }()) << "the backdrop's frame";

    GetParam().change(list);
    frame(1);
    EXPECT_EQ(drawer.backdropCommands(), GetParam().keptAfter);
    const std::vector<Uint32> got = Pixels();
    drawer.DrawExactlyOnce();
    drawer.Draw(list);
    EXPECT_EQ(got, Pixels()) << "the frame after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SdlRendererBackdrop,
    ::testing::Values(BackdropCase{"OnlyTheFoodMoves", [](DrawList&) {}, 2},
                      BackdropCase{"TheShadeDarkens",
                                   [](DrawList& l) { l.commands[1].color.a = 0.8f; }, 1},
                      BackdropCase{"TheWallMoves",
                                   [](DrawList& l) {
                                       for (Vector2& p : l.commands[0].corners)
                                           p.y += 2;
                                   },
                                   0},
                      // The commands held still: drawn again at once over the new colour.
                      BackdropCase{"TheClearColourChanges",
                                   [](DrawList& l) {
                                       l.background = {0.9f, 0.1f, 0.1f, 1};
                                   },
                                   2},
                      BackdropCase{"ANewPictureUnderEverything",
                                   [](DrawList& l) {
                                       DrawCommand under = l.commands[2];
                                       under.resource = "Sprites/Demo/tomato";
                                       l.commands.insert(l.commands.begin(), under);
                                   },
                                   0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SdlRendererBackdrop, WhatTheBackdropDrewWhileItWasNotMadeYetIsDrawnOnceItIs) {
    DrawList list;
    list.screen = {64, 64};
    DrawCommand wall = SdlRendererCover::Quad(DrawCommand::Kind::Sprite, {0, 0}, {64, 64});
    wall.resource = "Sprites/Demo/tomato";
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.resource = "Hi";
    label.fontPixels = 20;
    label.center = {32, 32};
    label.boxSize = {64, 24};
    label.color = {0, 0, 0, 1};
    const int owner = 0;
    label.owner = &owner;
    list.commands = {wall, label};

    SdlRenderer drawer(renderer.get(), fonts, 0);
    // Not laid out on the frame path: the label is missing from the frames, and so from
    // the backdrop they start.
    for (int i = 0; i < static_cast<int>(BackdropPlan::kSteadyFrames) + 1; ++i)
        drawer.Draw(list);
    ASSERT_EQ(drawer.backdropCommands(), 2u);
    ASSERT_TRUE(drawer.PrepareAhead(100));
    drawer.Draw(list);
    const std::vector<Uint32> got = Pixels();
    drawer.DrawExactlyOnce();
    drawer.Draw(list);
    EXPECT_EQ(got, Pixels());
}

// The backdrop holds a large picture's pixels: drawn nowhere else, the picture waits at
// half its size, and when the backdrop is drawn again it is made whole before it stays.
TEST_F(SdlRendererBackdrop, ALargePictureOnlyInTheBackdropWaitsAtHalfItsSize) {
    // Over the little screen, rasterised as large as a real screen's wall.
    DrawList list = Kitchen("Sprites/Demo/wall", {-4, -4}, {68, 68});
    list.commands[0].pixelWidth = 1004;
    list.commands[0].pixelHeight = 604;
    const DrawCommand wall = list.commands[0];
    SdlRenderer drawer(renderer.get(), fonts, 0);
    int moves = 0;
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            for (Vector2& p : list.commands[2].corners)
                p.x += ++moves % 2 ? 1.0f : -1.0f;
            drawer.Draw(list);
            drawer.PrepareAhead(100);
        }
    };
    const auto whole = [&] {
        SdlRenderer exact(renderer.get(), fonts, 0);
        exact.DrawExactlyOnce();
        exact.Draw(list);
        return Pixels();
    };
    drawer.DrawExactlyOnce();
    drawer.Draw(list);
    frames(static_cast<int>(BackdropPlan::kSteadyFrames) + 2);
    ASSERT_EQ(drawer.backdropCommands(), 2u);
    int w = 0;
    SDL_QueryTexture(drawer.pictures().GetForFrame(wall.resource, 1004, 604), nullptr, nullptr, &w,
                     nullptr);
    EXPECT_LT(w, 1004) << "waiting at half its size";
    EXPECT_EQ(drawer.pictures().size(), 2u) << "the whole one went";
    frames(1);
    EXPECT_EQ(Pixels(), whole());

    list.commands[1].color.a = 0.8f; // the backdrop is drawn again, from the half first
    frames(3);
    EXPECT_EQ(drawer.backdropCommands(), 1u);
    EXPECT_EQ(Pixels(), whole());
    EXPECT_EQ(drawer.pictures().rasterisedInFrames(), 0u);
}

} // namespace
} // namespace fs

#endif
