// Pictures laid on a large picture, in its tint and at full opacity, are made as one
// raster; the raster drawn blended shows what drawing them in turn shows.
#if FS_HAVE_SDL

#include "engine/sdl/PictureStack.h"
#include "engine/sdl/RasterPool.h"
#include "engine/sdl/SvgCache.h"
#include "support/UprightPicture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs {
namespace {

using testing::UprightPicture;

// A card: its frame, the paper inside it, the line inside that, then its title.
DrawList Card() {
    DrawList list;
    list.screen = {1280, 720};
    list.commands = {UprightPicture("rim", {100, 100}, {1000, 600}),
                     UprightPicture("face", {116, 112}, {968, 570}),
                     UprightPicture("stitch", {130, 126}, {940, 542}),
                     UprightPicture("title", {200, 150}, {80, 40})};
    list.commands[3].kind = DrawCommand::Kind::Text;
    return list;
}

TEST(PictureStackTest, PicturesLaidInsideALargeOneInItsTintStackOnIt) {
    struct Case {
        const char* name;
        void (*change)(DrawList&);
        std::size_t count;
    };
    const Case cases[] = {
        {"a card", [](DrawList&) {}, 3},
        {"fading", [](DrawList& l) { l.commands[1].color.a = 0.5f; }, 1},
        {"the whole card fading",
         [](DrawList& l) {
             for (auto& c : l.commands)
                 c.color.a = 0.5f;
         },
         1},
        {"a paper of its own tint",
         [](DrawList& l) {
             l.commands[1].color = {1, 0.9f, 0.9f, 1};
         },
         1},
        {"a line reaching out of the frame",
         [](DrawList& l) {
             l.commands[2] = UprightPicture("stitch", {130, 126}, {1100, 542});
         },
         2},
        {"a frame too small to be worth it",
         [](DrawList& l) {
             l.commands[0] = UprightPicture("rim", {100, 100}, {200, 120});
             l.commands[1] = UprightPicture("face", {110, 110}, {180, 100});
         },
         1},
        {"a turned frame",
         [](DrawList& l) { std::swap(l.commands[0].corners[0], l.commands[0].corners[1]); }, 1},
        {"a clipped paper",
         [](DrawList& l) {
             l.commands[1].clip = {0, 0, 500, 500, true};
         },
         1},
    };
    for (const Case& c : cases) {
        DrawList list = Card();
        c.change(list);
        const PictureStack s = StackAt(list, 0, list.commands.size());
        EXPECT_EQ(s.count, c.count) << c.name;
        if (c.count > 1) {
            EXPECT_EQ(s.width, SvgCache::Bucket(1000)) << c.name << ": the frame's raster";
            EXPECT_EQ(s.height, SvgCache::Bucket(600)) << c.name;
            EXPECT_NE(s.name.find("face"), std::string::npos) << c.name;
        }
    }
    // The stack ends where the range given ends (the backdrop's last command).
    EXPECT_EQ(StackAt(Card(), 0, 2).count, 2u);
}

TEST(PictureStackTest, AStacksNameReadsBackAsItsPictures) {
    const std::vector<StackLayer> card{{"Sprites/UI/card_rim", 0, 0, 1088, 608},
                                       {"Sprites/UI/card_face", 11, 9, 1066, 586}};
    std::vector<StackLayer> back;
    ASSERT_TRUE(ReadStackName(StackName(card), back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].resource, "Sprites/UI/card_face");
    EXPECT_EQ(back[1].x, 11);
    EXPECT_EQ(back[1].height, 586);
    for (const char* bad : {"Sprites/UI/card_rim", "#stack:", "#stack:a@0,0,10|b@1,1|",
                            "#stack:a@0,0,0,10|", "#stack:a|@0,0,1,1"})
        EXPECT_FALSE(ReadStackName(bad, back)) << bad;
}

std::shared_ptr<const std::string> Svg(const std::string& body) {
    return std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)" +
        body + "</svg>");
}

TEST(PictureStackTest, AStackIsItsPicturesLaidOverEachOtherInTurn) {
    RasterJob stack;
    stack.resource = "card";
    stack.width = 40;
    stack.height = 40;
    RasterLayer frame, glass;
    frame.job.resource = "frame";
    frame.job.file = "frame.svg";
    // Red on the left half; the right half clear.
    frame.job.bytes = Svg(R"(<rect x="0" y="0" width="20" height="40" fill="#ff0000"/>)");
    frame.job.width = frame.job.height = 40;
    glass.job.resource = "glass";
    glass.job.file = "glass.svg";
    // Half-clear blue over the middle of it.
    glass.job.bytes =
        Svg(R"(<rect x="0" y="0" width="40" height="40" fill="#0000ff" fill-opacity="0.5"/>)");
    glass.job.width = glass.job.height = 20;
    glass.x = glass.y = 10;
    stack.layers = {frame, glass};
    const RasterResult r = RasterisePicture(stack);
    ASSERT_TRUE(r.surface) << r.error;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(r.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(s, nullptr);
    const auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const auto near = [](std::array<int, 4> got, std::array<int, 4> want) {
        for (std::size_t i = 0; i < 4; ++i)
            if (std::abs(got[i] - want[i]) > 2) return false;
        return true;
    };
    EXPECT_TRUE(near(at(5, 5), {255, 0, 0, 255})) << "the frame alone";
    EXPECT_EQ(at(35, 5)[3], 0) << "clear where neither is";
    EXPECT_TRUE(near(at(15, 20), {128, 0, 127, 255})) << "blue over red, half and half";
    EXPECT_TRUE(near(at(25, 20), {0, 0, 255, 128})) << "blue over nothing keeps its own colour";
    SDL_FreeSurface(s);
    // The frame's own rows, for whether it hides what is under it drawn alone.
    EXPECT_EQ(r.firstLayer, "frame");
    EXPECT_GT(r.firstOpaqueFrom, r.firstOpaqueTo) << "the frame alone has no opaque row";
}

// A picture laid on a clear one is itself: laid a band of rows at a time, no seam shows
// (the rasteriser's smoothing of an edge differs by a few steps where a band begins).
TEST(PictureStackTest, APictureLaidOnAClearOneIsItselfAcrossItsBands) {
    const auto rings = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" viewBox="0 0 30 30">)"
        R"(<circle cx="15" cy="15" r="11.3" fill="none" stroke="#c08040" stroke-width="2.7"/>)"
        R"(<path d="M2 3 L28 26 L3 27 Z" fill="#4080c0" fill-opacity="0.7"/></svg>)");
    RasterJob alone;
    alone.resource = "rings";
    alone.file = "rings.svg";
    alone.bytes = rings;
    alone.width = alone.height = 300;
    RasterJob stack;
    stack.resource = "stack";
    stack.width = stack.height = 300;
    RasterLayer clear, layer;
    clear.job = alone;
    clear.job.resource = "clear";
    clear.job.bytes = Svg("");
    layer.job = alone;
    stack.layers = {clear, layer};
    alone.aspect = 1;
    const RasterResult a = RasterisePicture(alone);
    const RasterResult b = RasterisePicture(stack);
    ASSERT_TRUE(a.surface && b.surface) << a.error << b.error;
    SDL_Surface* sa = SDL_ConvertSurfaceFormat(a.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* sb = SDL_ConvertSurfaceFormat(b.surface.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(sa && sb);
    int worst = 0, unlike = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            int most = 0;
            const auto* pa = static_cast<const Uint8*>(sa->pixels) + y * sa->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(sb->pixels) + y * sb->pitch + x * 4;
            // Premultiplied: the colour of a nearly clear pixel does not show.
            for (int c = 0; c < 4; ++c) {
                const int ca = c == 3 ? pa[3] : pa[c] * pa[3] / 255;
                const int cb = c == 3 ? pb[3] : pb[c] * pb[3] / 255;
                most = std::max(most, std::abs(ca - cb));
            }
            worst = std::max(worst, most);
            unlike += most > 16;
        }
    // The rasteriser steps along an edge in fixed point from where the edge begins, so a
    // band's edges sit a fraction of a pixel from the whole raster's: a few edge pixels
    // differ a little. A seam or a band out of place would be rows of them.
    EXPECT_LT(unlike, 300 * 300 / 100);
    EXPECT_LT(worst, 128);
    SDL_FreeSurface(sa);
    SDL_FreeSurface(sb);
}

} // namespace
} // namespace fs

#endif
