// A large picture mostly off the screen is rasterised for the strip of it on the screen;
// anything else keeps its whole raster.
#if FS_HAVE_SDL

#include "engine/sdl/PicturePart.h"
#include "support/UprightPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace fs {
namespace {

// These tests check how PartOnScreen picks the piece of a picture to rasterise, and how the name
// of such a piece is written and read back. The first lays one large picture at different places
// around a 1280 by 720 screen and compares the part it gets with the visible area worked out here.
// The second sends a name through PartName and ReadPartName, then tries malformed ones.
DrawCommand Picture(Vector2 topLeft, Vector2 size) {
    return testing::UprightPicture("Sprites/Kitchen/floor", topLeft, size);
}

TEST(PicturePartTest, OnlyALargeUprightPictureMostlyOffTheScreenIsCut) {
    const Vector2 screen{1280, 720};
    struct Case {
        const char* name;
        DrawCommand cmd;
        bool cut;
    };
    // The top edge is at 700 on a screen 720 high, so 20 of the 768 rows would show if it were
    // upright.
    DrawCommand turned = Picture({-64, 700}, {1408, 768});
    std::swap(turned.corners[0], turned.corners[1]); // flipped: its rows run the other way
    DrawCommand clipped = Picture({-64, 0}, {1408, 768});
    // The picture covers the screen, but the clip lets only rows 690 to 720 through, so the clip
    // must count as well as the screen's edge.
    clipped.clip = {0, 690, 1280, 30, true};
    const Case cases[] = {
        {"a sliver below the screen", Picture({-64, 700}, {1408, 768}), true},
        {"a sliver above the screen", Picture({-64, -740}, {1408, 768}), true},
        {"a sliver beside the screen", Picture({1250, 0}, {1408, 768}), true},
        {"clipped to a sliver", clipped, true},
        {"mostly on the screen", Picture({-64, -20}, {1408, 768}), false},
        {"wholly off the screen", Picture({-64, 800}, {1408, 768}), false},
        {"small", Picture({0, 700}, {300, 200}), false},
        {"flipped", turned, false},
    };
    for (const Case& c : cases) {
        const PicturePart p = PartOnScreen(c.cmd, screen);
        EXPECT_EQ(p.cut, c.cut) << c.name;
        // An uncut picture must keep its own resource name and full width.
        if (!c.cut) {
            EXPECT_EQ(p.name, c.cmd.resource) << c.name;
            EXPECT_EQ(p.width, c.cmd.pixelWidth) << c.name;
            continue;
        }
        EXPECT_NE(p.name, c.cmd.resource) << c.name;
        EXPECT_LT(static_cast<long long>(p.width) * p.height,
                  static_cast<long long>(c.cmd.pixelWidth) * c.cmd.pixelHeight / 2)
            << c.name;
        // The part covers what shows, and lies inside the picture.
        const float left = std::max(0.0f, c.cmd.corners[0].x);
        // For the picture above the screen this gives max(0, -740) = 0, and the bottom is min(720,
        // 28) = 28, so rows 0 to 28 must be covered.
        const float top = std::max(c.cmd.clip.on ? c.cmd.clip.y : 0.0f, c.cmd.corners[0].y);
        const float bottom =
            std::min(c.cmd.clip.on ? c.cmd.clip.y + c.cmd.clip.h : screen.y, c.cmd.corners[2].y);
        EXPECT_LE(p.corners[0].x, left) << c.name;
        EXPECT_LE(p.corners[0].y, top) << c.name;
        EXPECT_GE(p.corners[2].y, bottom) << c.name;
        EXPECT_GE(p.corners[0].y, c.cmd.corners[0].y) << c.name;
        EXPECT_LE(p.corners[2].y, c.cmd.corners[2].y) << c.name;
        // Drawn at the whole picture's scale, so its pixels are the whole raster's.
        EXPECT_FLOAT_EQ((p.corners[2].y - p.corners[0].y) / static_cast<float>(p.height),
                        768.0f / 768)
            << c.name;
        // top and bottom are fractions of the picture's height: a part from row 704 to the end has
        // 704 + 64 = 768.
        EXPECT_FLOAT_EQ(p.part.top * 768 + static_cast<float>(p.height), p.part.bottom * 768)
            << c.name;
    }
}

TEST(PicturePartTest, APartsNameReadsBackAsItsPictureAndPlace) {
    std::string picture;
    SvgPart part;
    // The numbers are the whole raster's size, then the part's left, top, right and bottom in its
    // pixels.
    ASSERT_TRUE(ReadPartName(PartName("Sprites/Kitchen/floor", 1408, 768, 0, 704, 1408, 768),
                             picture, part));
    EXPECT_EQ(picture, "Sprites/Kitchen/floor");
    EXPECT_FLOAT_EQ(part.top, 704.0f / 768);
    EXPECT_FLOAT_EQ(part.bottom, 1);
    EXPECT_EQ(PictureOf(PartName("a", 8, 8, 0, 0, 4, 4)), "a");
    // In turn: no part mark, nothing after it, a number short, a raster of no width, a part of no
    // width, a right edge at 9 in a raster 8 wide, and a negative left edge.
    for (const char* bad : {"a", "a#part:", "a#part:8x8:0,0,4", "a#part:0x8:0,0,4,4",
                            "a#part:8x8:4,0,4,4", "a#part:8x8:0,0,9,4", "a#part:8x8:-1,0,4,4"})
        EXPECT_FALSE(ReadPartName(bad, picture, part)) << bad;
}

} // namespace
} // namespace fs

#endif
