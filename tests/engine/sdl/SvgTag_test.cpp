// What a picture's outer tag says of its shape is read before it is rasterised, and a
// picture drawn at another shape than its own is rasterised stretched to the drawn size:
// its outer tag is told the size and to fill it, whatever attributes it came with, and the
// pixels come out stretched, not letterboxed or cut.
#if FS_HAVE_SDL

#include "engine/sdl/RasterPool.h"
#include "engine/sdl/SvgTag.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace fs {
namespace {

TEST(SvgTagTest, TheAspectIsTheSizeElseTheViewBox) {
    struct Case {
        const char* svg;
        float aspect; // 0: cannot tell
    };
    const Case cases[] = {
        {R"(<svg width="300" height="250" viewBox="0 0 10 10">)", 1.2f},
        {"<svg\n\twidth=\"200px\"\theight=\"100\">", 2},
        {R"(<svg viewBox="0 0 40 10" stroke-width="3">)", 4},
        {R"(<svg width="30mm" height="20mm" viewBox="0 0 3 2">)", 0},
        {R"(<svg viewBox="0 0 40">)", 0},
        {R"(<svg>)", 0},
        {"<html>", 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SvgAspect(c.svg), c.aspect) << c.svg;
}

TEST(SvgTagTest, TheOuterTagIsToldTheSizeAndToFillIt) {
    struct Case {
        const char* name;
        const char* svg;
        const char* tag; // the outer tag after, empty when it cannot be stretched
    };
    const Case cases[] = {
        {"view box kept", R"(<svg width="300" height="250" viewBox="0 0 30 25"><g/></svg>)",
         R"(<svg width="600" height="250" viewBox="0 0 30 25" preserveAspectRatio="none">)"},
        {"size alone becomes the view box", R"(<svg height="250px" width="300"><g/></svg>)",
         R"(<svg width="600" height="250" viewBox="0 0 300 250" preserveAspectRatio="none">)"},
        {"its own fitting replaced",
         R"(<svg viewBox="0 0 3 2" preserveAspectRatio="xMidYMid slice" stroke-width="4"><g/></svg>)",
         R"(<svg stroke-width="4" width="600" height="250" viewBox="0 0 3 2" preserveAspectRatio="none">)"},
        {"after a prologue", "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 3 2\"><g/></svg>",
         R"(<svg width="600" height="250" viewBox="0 0 3 2" preserveAspectRatio="none">)"},
        {"sizes in other units", R"(<svg width="30mm" height="20mm"><g/></svg>)", ""},
        {"no size at all", R"(<svg><g/></svg>)", ""},
        {"not an svg", "<html></html>", ""},
    };
    for (const Case& c : cases) {
        const std::string out = StretchedSvg(c.svg, 600, 250);
        if (*c.tag == 0) {
            EXPECT_EQ(out, "") << c.name;
            continue;
        }
        const std::size_t open = out.find("<svg");
        ASSERT_NE(open, std::string::npos) << c.name;
        EXPECT_EQ(out.substr(open, out.find('>', open) + 1 - open), c.tag) << c.name;
        EXPECT_EQ(out.substr(out.find('>', open) + 1), "<g/></svg>") << c.name;
    }
}

TEST(SvgTagTest, APictureDrawnWideIsRasterisedStretchedAtTheDrawnSize) {
    // Left half red, right half blue, on a square.
    RasterJob job;
    job.resource = "halves";
    job.file = "halves.svg";
    job.bytes = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        R"(<rect x="0" y="0" width="20" height="40" fill="#ff0000"/>)"
        R"(<rect x="20" y="0" width="20" height="40" fill="#0000ff"/></svg>)");
    job.width = 160;
    job.height = 40;
    job.aspect = 1;
    const RasterResult r = RasterisePicture(job);
    ASSERT_TRUE(r.surface) << r.error;
    ASSERT_EQ(r.surface->w, 160);
    ASSERT_EQ(r.surface->h, 40);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(r.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(s, nullptr);
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    for (int y : {2, 20, 37}) {
        EXPECT_EQ(at(4, y), (std::array<int, 4>{255, 0, 0, 255})) << y;
        EXPECT_EQ(at(76, y), (std::array<int, 4>{255, 0, 0, 255})) << y;
        EXPECT_EQ(at(84, y), (std::array<int, 4>{0, 0, 255, 255})) << y;
        EXPECT_EQ(at(155, y), (std::array<int, 4>{0, 0, 255, 255})) << y;
    }
    SDL_FreeSurface(s);
}

// A part of a picture is the whole raster's pixels there: the same grid, only fewer rows.
// The rows next to a cut are the rasteriser's edge (it smooths across the canvas border),
// which is why a part is cut with a margin beyond what shows.
TEST(SvgTagTest, APartOfAPictureHasTheWholeRastersPixelsThere) {
    RasterJob job;
    job.resource = "rings";
    job.file = "rings.svg";
    // Soft edges everywhere, so a grid moved by a fraction of a pixel would show.
    job.bytes = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 30 20">)"
        R"(<circle cx="15" cy="10" r="9.3" fill="none" stroke="#c08040" stroke-width="1.7"/>)"
        R"(<circle cx="7" cy="17" r="4.1" fill="#4080c0"/></svg>)");
    job.width = 600;
    job.height = 400;
    job.aspect = 1.5f;
    const RasterResult whole = RasterisePicture(job);
    ASSERT_TRUE(whole.surface) << whole.error;
    job.width = 600;
    job.height = 64;
    job.part = {0, 320.0f / 400, 1, 384.0f / 400};
    const RasterResult part = RasterisePicture(job);
    ASSERT_TRUE(part.surface) << part.error;
    ASSERT_EQ(part.surface->w, 600);
    ASSERT_EQ(part.surface->h, 64);
    SDL_Surface* a = SDL_ConvertSurfaceFormat(whole.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(part.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(a && b);
    int worst = 0;
    for (int y = 3; y < 61; ++y)
        for (int x = 0; x < 600 * 4; ++x) {
            const int pa = static_cast<const Uint8*>(a->pixels)[(y + 320) * a->pitch + x];
            const int pb = static_cast<const Uint8*>(b->pixels)[y * b->pitch + x];
            worst = std::max(worst, std::abs(pa - pb));
        }
    EXPECT_LE(worst, 2);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

} // namespace
} // namespace fs

#endif
