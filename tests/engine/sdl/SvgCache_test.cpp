// Pictures rasterised at the size they are drawn: a bigger window must give bigger
// textures (not a stretched small one), and a bad file must give one log line and the
// placeholder, never a crash or a log line every frame.
#if FS_HAVE_SDL

#include "common/TempFolder.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/Resources.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/SvgCache.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs {
namespace {

// SDL's software renderer on a plain surface: real textures, no window, no video driver.
class SvgCacheTest : public ::testing::Test {
public:
    SvgCacheTest()
        : sdl(), target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target.get())) {}

    static Vector2 SizeOf(SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    // SDL keeps its error text in thread storage that only SDL_Quit frees.
    struct SdlLifetime {
        SdlLifetime() { SDL_Init(0); }
        ~SdlLifetime() { SDL_Quit(); }
    } sdl;
    SdlSurface target;
    SdlRendererHandle renderer;
};

TEST_F(SvgCacheTest, RasterisesAgainAtTheNewSizeOnceAResizeSettles) {
    // A tomato sprite drawn 96 pixels high in a 720-pixel window, then the window doubles.
    testing::EngineHarness h;
    h.AddCamera();
    GameObject& o = h.world().CreateObject("Tomato");
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = "Sprites/Demo/tomato";
    sr.size = {96 * 13.6f / 720, 96 * 13.6f / 720};

    SvgCache cache(renderer.get());
    auto drawAt = [&](Vector2 screen) {
        const DrawList list = DrawList::Build(h.world(), screen);
        EXPECT_EQ(list.commands.size(), 1u);
        const DrawCommand& c = list.commands.at(0);
        SDL_Texture* t = cache.Get(c.resource, c.pixelWidth, c.pixelHeight);
        EXPECT_FALSE(cache.IsPlaceholder(t));
        return t;
    };
    SDL_Texture* small = drawAt({1280, 720});
    EXPECT_EQ(SizeOf(small), (Vector2{96, 96}));

    // While the window edge is dragged the picture is only scaled...
    cache.HoldSizes();
    EXPECT_EQ(drawAt({2000, 1125}), small);
    // ...and once the resize has settled it is rasterised for the new size.
    cache.Clear();
    EXPECT_EQ(SizeOf(drawAt({2560, 1440})), (Vector2{192, 192}));
    EXPECT_EQ(cache.size(), 1u);
}

struct SizeCase {
    const char* picture;
    int w, h;
    Vector2 expected;
};

TEST_F(SvgCacheTest, TextureCoversTheDrawnSize) {
    const SizeCase cases[] = {
        {"Sprites/Demo/tomato", 96, 96, {96, 96}},
        {"Sprites/Demo/tomato", 97, 97, {100, 100}}, // a small step, so a pop rasterises rarely
        // Drawn at another shape than its own: rasterised stretched, as it is drawn.
        {"Sprites/Demo/tomato", 200, 100, {200, 100}},
        {"Sprites/Demo/pan", 100, 100, {100, 100}},
    };
    SvgCache cache(renderer.get());
    for (const SizeCase& c : cases)
        EXPECT_EQ(SizeOf(cache.Get(c.picture, c.w, c.h)), c.expected) << c.picture << " " << c.w;
}

// A food flying to a plate grows to twice its size and a pop overshoots: once the picture
// has been seen, the frames draw it from the rasters there are and only the gaps between
// frames rasterise, the largest size at once, and a new size it comes to rest at.
// The same with the rasterising done where it is asked for and on workers.
class SvgCacheWorkers : public SvgCacheTest, public ::testing::WithParamInterface<int> {};

TEST_P(SvgCacheWorkers, AnAnimatedScaleRasterisesOnlyBetweenFramesOnceThePictureIsKnown) {
    SvgCache cache(renderer.get(), GetParam());
    const std::string tomato = "Sprites/Demo/tomato";
    auto frame = [&](int size) {
        SDL_Texture* t = cache.GetForFrame(tomato, size, size);
        EXPECT_FALSE(cache.IsPlaceholder(t));
        cache.EndFrame();
        cache.PrepareAhead(1000);
        return t;
    };
    EXPECT_EQ(SizeOf(frame(96)), (Vector2{96, 96})); // first sight: nothing to stand in
    for (int step = 0; step <= 50; ++step)           // the flight, 1x to 2x
        frame(96 + 96 * step / 50);
    for (int step = 0; step <= 20; ++step) // a pop: up 1.2x and back
        frame(96 + 19 * (10 - std::abs(10 - step)) / 10);
    EXPECT_EQ(cache.rasterisedInFrames(), 1u);
    EXPECT_EQ(SizeOf(cache.GetForFrame(tomato, 190, 190)), (Vector2{192, 192}));

    // At rest at a new size, it gets its own sharp raster after a few frames.
    Vector2 last;
    for (int i = 0; i < 30; ++i)
        last = SizeOf(frame(150));
    EXPECT_EQ(last, (Vector2{152, 152}));
    EXPECT_EQ(cache.rasterisedInFrames(), 1u);
    EXPECT_GE(cache.rasterisedAhead(), 2u);
}

INSTANTIATE_TEST_SUITE_P(NoneAndTwo, SvgCacheWorkers, ::testing::Values(0, 2),
                         [](const auto& row) { return "workers" + std::to_string(row.param); });

// A scene foresees every size its hidden panels and templates draw a picture at; one
// raster of each picture, covering the largest, is enough to stand in until a size rests.
TEST_F(SvgCacheTest, ForeseenSizesOfAPictureMakeOneRasterCoveringTheLargest) {
    SvgCache cache(renderer.get(), 0);
    const std::string tomato = "Sprites/Demo/tomato";
    for (int size : {64, 128, 96})
        cache.Foresee(tomato, size, size);
    cache.Foresee("Sprites/Demo/plate", 100, 100);
    while (cache.hasWork())
        cache.PrepareAhead(1000);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(SizeOf(cache.GetForFrame(tomato, 64, 64)), (Vector2{128, 128}));
    EXPECT_EQ(cache.rasterisedInFrames(), 0u);

    cache.Foresee(tomato, 100, 100); // covered already
    EXPECT_FALSE(cache.hasWork());
    cache.Foresee(tomato, 192, 192); // larger than any raster of it
    EXPECT_TRUE(cache.hasWork());

    // A card shown small by one panel and large by another: held at a quarter of the
    // large one, not at the small one's size, which is whole below the large-picture line.
    SvgCache cards(renderer.get(), 0);
    const std::string wall = "Sprites/Demo/wall";
    for (const Vector2 size : {Vector2{734, 334}, Vector2{1040, 600}, Vector2{600, 400}})
        cards.Foresee(wall, static_cast<int>(size.x), static_cast<int>(size.y));
    while (cards.hasWork())
        cards.PrepareAhead(1000);
    ASSERT_EQ(cards.size(), 1u);
    const Vector2 held = SizeOf(cards.GetForFrame(wall, 1040, 600));
    EXPECT_LE(held.x, 1040 / 4 + 16);
    EXPECT_LE(held.y, 600 / 4 + 8);
}

// A large picture not on screen (a hidden panel's card, an advert's wall) is held at a
// quarter of its size: shown, it stands in until its own size is made between frames, and
// a few frames off the screen it goes back to that. Nothing is rasterised inside a frame.
TEST_F(SvgCacheTest, ALargePictureOffTheScreenIsHeldAtAQuarterOfItsSize) {
    SvgCache cache(renderer.get(), 0);
    const std::string wall = "Sprites/Demo/wall";
    auto idle = [&](int frames, bool shown) {
        for (int i = 0; i < frames; ++i) {
            if (shown) cache.GetForFrame(wall, 1600, 900);
            cache.EndFrame();
            cache.PrepareAhead(1000);
        }
    };
    cache.Foresee(wall, 1600, 900);
    while (cache.hasWork())
        cache.PrepareAhead(1000);
    const float held = SizeOf(cache.GetForFrame(wall, 1600, 900)).x; // standing in
    EXPECT_GE(held, 400);
    EXPECT_LT(held, 800);
    cache.EndFrame();
    cache.PrepareAhead(1000);
    EXPECT_GE(SizeOf(cache.GetForFrame(wall, 1600, 900)).x, 1600);
    cache.EndFrame();
    idle(3, false);
    EXPECT_EQ(cache.size(), 1u) << "the held one went once the whole was made";

    for (int round = 0; round < 2; ++round) {
        idle(400, true);
        EXPECT_GE(SizeOf(cache.GetForFrame(wall, 1600, 900)).x, 1600);
        cache.EndFrame();
        idle(20, false);
        EXPECT_EQ(cache.size(), 1u) << round;
        EXPECT_EQ(SizeOf(cache.GetForFrame(wall, 1600, 900)).x, held) << "off the screen a while";
        cache.EndFrame();
    }
    EXPECT_EQ(cache.rasterisedInFrames(), 0u);

    cache.Foresee("Sprites/Demo/tomato", 64, 64);
    while (cache.hasWork())
        cache.PrepareAhead(1000);
    cache.KeepOnly({"Sprites/Demo/tomato"}); // a scene without the wall
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(SizeOf(cache.GetForFrame("Sprites/Demo/tomato", 64, 64)), (Vector2{64, 64}));
}

// A picture only the backdrop needs gives its whole raster up at once; drawn again before
// the held size is made, it waits for that one, never for the whole picture.
TEST_F(SvgCacheTest, APictureGivenUpForTheBackdropStandsInFromTheSizeOnItsWay) {
    SvgCache cache(renderer.get(), 0);
    const std::string wall = "Sprites/Demo/wall";
    ASSERT_GE(SizeOf(cache.Get(wall, 1600, 900)).x, 1600);
    cache.Shrink(wall, 1600, 900);
    EXPECT_EQ(cache.size(), 0u) << "the whole one went at once";
    const float w = SizeOf(cache.GetForFrame(wall, 1600, 900)).x;
    EXPECT_GE(w, 400);
    EXPECT_LT(w, 800);
    EXPECT_EQ(cache.rasterisedInFrames(), 0u);
    EXPECT_EQ(cache.standIns(), 1u);
}

// A size a picture rests at gets a raster of its own only when the one standing in would
// be scaled down by more than a fifth: a panel a little smaller than the largest is not
// rasterised twice.
TEST_F(SvgCacheTest, ARestingSizeCloseBelowARasterIsDrawnFromIt) {
    SvgCache cache(renderer.get(), 0);
    const std::string tomato = "Sprites/Demo/tomato";
    cache.Foresee(tomato, 128, 128);
    while (cache.hasWork())
        cache.PrepareAhead(1000);
    auto restAt = [&](int size) {
        Vector2 drawn;
        for (int frame = 0; frame < 30; ++frame) {
            drawn = SizeOf(cache.GetForFrame(tomato, size, size));
            cache.EndFrame();
            cache.PrepareAhead(1000);
        }
        return drawn;
    };
    EXPECT_EQ(restAt(112), (Vector2{128, 128}));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(restAt(96), (Vector2{96, 96}));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.rasterisedInFrames(), 0u);
}

// The start-up hands the first frame's pictures over before the renderer exists; the frame
// then finds them made, and a new size of one already rasterising is not made twice.
TEST_F(SvgCacheTest, PicturesStartedBeforeTheRendererAreThereForTheFirstFrame) {
    SvgCache cache(nullptr, 2);
    cache.Start("Sprites/Demo/tomato", 96, 96);
    cache.Start("Sprites/Demo/pan", 100, 100);
    cache.Start("Sprites/Demo/tomato", 96, 96); // asked twice, made once
    cache.SetRenderer(renderer.get());
    cache.Finish();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_FALSE(cache.hasWork());
    EXPECT_EQ(SizeOf(cache.GetForFrame("Sprites/Demo/tomato", 96, 96)), (Vector2{96, 96}));
    EXPECT_EQ(SizeOf(cache.GetForFrame("Sprites/Demo/pan", 100, 100)), (Vector2{100, 100}));
    EXPECT_EQ(cache.rasterisedInFrames(), 0u);

    // A picture still with the workers when a frame needs it is waited for, not made again.
    cache.Start("Sprites/Demo/plate", 128, 128);
    EXPECT_EQ(SizeOf(cache.GetForFrame("Sprites/Demo/plate", 128, 128)), (Vector2{128, 128}));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_FALSE(cache.hasWork());
}

// A resize that settles or a lost device empties the cache while the workers still
// rasterise for the old size: none of that comes back, and the cache can go at any time.
TEST_F(SvgCacheTest, WorkForTheOldSizeIsDroppedWhenTheCacheIsEmptied) {
    const char* pictures[] = {"Sprites/Demo/wall", "Sprites/Demo/counter", "Sprites/Demo/tomato",
                              "Sprites/Demo/plate"};
    {
        SvgCache cache(renderer.get(), 2);
        for (const char* p : pictures)
            cache.Foresee(p, 1280, 720);
        cache.PrepareAhead(0); // handed over; perhaps one uploaded
        cache.Clear();
        EXPECT_FALSE(cache.hasWork());
        EXPECT_FALSE(cache.PrepareAhead(1000));
        EXPECT_EQ(cache.size(), 0u);
        // What is asked for afterwards is made at its own size.
        EXPECT_EQ(SizeOf(cache.Get("Sprites/Demo/tomato", 64, 64)), (Vector2{64, 64}));

        for (const char* p : pictures)
            cache.Foresee(p, 1920, 1080);
        cache.PrepareAhead(0);
    } // gone with the workers busy
}

TEST_F(SvgCacheTest, BadPicturesGetOneLogLineAndThePlaceholder) {
    TempFolder tmp;
    std::ofstream(tmp / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10";
    std::ofstream(tmp / "empty.svg") << "";
    std::ofstream(tmp / "text.png") << "not a png at all";
    const std::string oldRoot = Resources::Root();
    Resources::SetRoot(tmp.path());
    {
        LogCapture log;
        SvgCache cache(renderer.get());
        for (const char* name : {"missing", "broken", "empty", "text"}) {
            for (int frame = 0; frame < 3; ++frame) {
                SDL_Texture* t = cache.Get(name, 64, 64);
                EXPECT_TRUE(cache.IsPlaceholder(t)) << name;
                EXPECT_NE(t, nullptr);
            }
            int lines = 0;
            for (const auto& l : log.lines())
                lines += l.find(name) != std::string::npos;
            EXPECT_EQ(lines, 1) << name;
        }
    }
    Resources::SetRoot(oldRoot);
}

} // namespace
} // namespace fs

#endif
