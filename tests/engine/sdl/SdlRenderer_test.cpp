// What a frame hides is not drawn: everything under an opaque rectangle that fills the
// screen (the menu's wall over the kitchen) is neither rasterised nor drawn, and
// anything that lets a little of it show keeps it.
#if FS_HAVE_SDL

#include "engine/sdl/SdlRenderer.h"

#include "support/SoftwareTarget.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

struct CoverCase {
    const char* name;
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

TEST_P(SdlRendererCover, OnlyAnOpaqueRectangleOverTheWholeScreenHidesWhatIsUnder) {
    const CoverCase& c = GetParam();
    DrawList list;
    list.screen = {64, 64};
    DrawCommand under = Quad(DrawCommand::Kind::Sprite, {0, 0}, {64, 64});
    under.resource = "Sprites/Demo/tomato";
    DrawCommand wall = Quad(DrawCommand::Kind::Rect, c.topLeft, c.bottomRight);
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
    EXPECT_EQ(drawer.pictures().size(), c.hides ? 1u : 2u);
    // The picture on top is drawn either way.
    EXPECT_FALSE(
        drawer.pictures().IsPlaceholder(drawer.pictures().Get("Sprites/Demo/plate", 32, 32)));
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SdlRendererCover,
    ::testing::Values(CoverCase{"Opaque", 1, {-10, -10}, {100, 100}, false, false, true},
                      CoverCase{"ExactlyTheScreen", 1, {0, 0}, {64, 64}, false, false, true},
                      CoverCase{"NearlyOpaque", 0.99f, {-10, -10}, {100, 100}, false, false, false},
                      CoverCase{"OnePixelShort", 1, {0, 0}, {63, 64}, false, false, false},
                      CoverCase{"Clipped", 1, {-10, -10}, {100, 100}, true, false, false},
                      CoverCase{"Turned", 1, {-40, -40}, {104, 104}, false, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs

#endif
