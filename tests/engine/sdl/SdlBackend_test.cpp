// The window backend itself on SDL's dummy video driver with the software renderer (no X,
// no GPU): input arrives through the real event queue, a still world is drawn once and
// then left alone, and a change is drawn at the next frame.
#if FS_HAVE_SDL

#include "common/TempFolder.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "engine/Renderers.h"
#include "engine/UI.h"
#include "engine/sdl/SdlBackend.h"

#include "common/ScopedEnv.h"
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <fstream>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fs {
namespace {

using testing::ScopedEnv;

class SdlBackendTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        auto b = SdlBackend::Create({}, error);
        if (!b) GTEST_SKIP() << "no offscreen window: " << error;
        sdl = b.get();
        engine = std::make_unique<Engine>(std::move(b), std::make_unique<MemoryStore>());
        GameObject& cam = engine->world().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>().orthographicSize = 6.8f;
        GameObject& o = engine->world().CreateObject("Tomato");
        tomato = &o.AddComponent<SpriteRenderer>();
        tomato->sprite = "Sprites/Demo/tomato";
        tomato->size = {3, 3};
        GameObject& canvas = engine->world().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        UIText& t = engine->world().CreateObject("Title", &canvas).AddComponent<UIText>();
        t.text = "Frying Station — 炸鍋站 — محطة القلي";
        t.size = {1800, 100};
        t.fontSize = 60;
    }
    void Frame() {
        engine->Tick();
        engine->Render();
    }
    ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    ScopedEnv audio{"SDL_AUDIODRIVER", "dummy"};
    SdlBackend* sdl = nullptr;
    SpriteRenderer* tomato = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(SdlBackendTest, StillWorldIsDrawnOnceAndChangesAreDrawn) {
    Frame();
    EXPECT_TRUE(sdl->drewLastRender());
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(sdl->drewLastRender()) << "frame " << i;
    }
    tomato->transform().localRotation = 30;
    Frame();
    EXPECT_TRUE(sdl->drewLastRender());
    EXPECT_EQ(sdl->framesPresented(), 2u);
}

// A scripted scene once it is up: a sprite flying out to twice its size and back, a
// hidden panel shown, a counter counting. The frames only draw; the gaps between them
// rasterise and lay out, and the screen is drawn again once they have.
TEST_F(SdlBackendTest, NoRasterisingOrTextLayoutInsideFramesOnceTheSceneIsUp) {
    GameObject& canvas = *engine->world().Find("Canvas");
    UIText& counter = engine->world().CreateObject("Counter", &canvas).AddComponent<UIText>();
    counter.size = {300, 80};
    counter.fontSize = 40;
    counter.text = "0";
    GameObject& panel = engine->world().CreateObject("Panel", &canvas);
    panel.AddComponent<UIImage>().sprite = "Sprites/Demo/plate";
    panel.GetComponent<UIImage>()->size = {200, 200};
    panel.SetActive(false);

    Frame(); // the scene is set up here
    const std::uint64_t afterSetUp = sdl->slowWorkInFrames();
    bool redrawnAfterPreparing = false;
    for (int i = 0; i < 240; ++i) {
        const float u = static_cast<float>(i % 60) / 60.0f;
        const float scale = 1.0f + (u < 0.5f ? u : 1.0f - u) * 2.0f;
        tomato->transform().localScale = {scale, scale, 1};
        counter.text = std::to_string(i / 20);
        if (i == 100) panel.SetActive(true);
        Frame();
        if (sdl->hasWorkAhead()) {
            sdl->PrepareAhead(1000);
            Frame(); // the same world: drawn again only because something was made
            redrawnAfterPreparing = redrawnAfterPreparing || sdl->drewLastRender();
        }
    }
    EXPECT_EQ(sdl->slowWorkInFrames(), afterSetUp);
    EXPECT_TRUE(redrawnAfterPreparing);
}

// The next scene comes while the workers still rasterise the pictures of the one before
// (a press on "New game" during the first second): its own first frame is whole, what
// was made for the old scene lands harmlessly, and the window can go with work running.
TEST_F(SdlBackendTest, ASceneChangedWhileItsPicturesAreRasterisedDrawsTheNewOneWhole) {
    const char* pictures[] = {"Sprites/Demo/wall", "Sprites/Demo/counter", "Sprites/Demo/pan",
                              "Sprites/Demo/egg"};
    auto scene = [&](float size) {
        return [&pictures, size](World& w) {
            GameObject& cam = w.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Camera>().orthographicSize = 6.8f;
            for (const char* p : pictures) {
                GameObject& o = w.CreateObject(p);
                auto& sr = o.AddComponent<SpriteRenderer>();
                sr.sprite = p;
                sr.size = {size, size};
                o.SetActive(size > 10); // the small scene's are hidden: foreseen only
            }
        };
    };
    engine->world().RegisterScene(1, scene(4));
    engine->world().RegisterScene(2, scene(12));
    engine->world().LoadScene(1);
    Frame(); // the old scene is set up, and its hidden pictures handed to the workers...
    Frame();
    sdl->PrepareAhead(0);
    engine->world().LoadScene(2); // ...and replaced before they are done
    Frame();
    EXPECT_TRUE(sdl->drewLastRender());
    const std::uint64_t afterSetUp = sdl->slowWorkInFrames();
    for (int i = 0; i < 30; ++i) {
        Frame();
        if (sdl->hasWorkAhead()) sdl->PrepareAhead(1000);
    }
    EXPECT_EQ(sdl->slowWorkInFrames(), afterSetUp);
    engine->world().LoadScene(1);
    Frame();
    sdl->PrepareAhead(0);
    engine.reset(); // gone with the workers busy
}

TEST_F(SdlBackendTest, ScreenshotIsTheWindowAndIsWrittenEvenWhenNothingMoved) {
    Frame();
    Frame();
    TempFolder tmp;
    sdl->RequestScreenshot();
    engine->Render();
    ASSERT_FALSE(sdl->screenshotPng().empty());
    std::ofstream(tmp / "shot.png", std::ios::binary) << sdl->screenshotPng();
    SDL_Surface* shot = IMG_Load((tmp / "shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, sdl->screen().width);
    EXPECT_EQ(shot->h, sdl->screen().height);
    SDL_FreeSurface(shot);
}

TEST_F(SdlBackendTest, EventsFromTheQueueReachInput) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.5f;
    SDL_PushEvent(&down);
    engine->Tick();
    EXPECT_TRUE(engine->input().backKey());
    ASSERT_EQ(engine->input().touches().size(), 1u);
    const Touch t = engine->input().touches()[0];
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_FLOAT_EQ(t.position.x, static_cast<float>(sdl->screen().width) * 0.25f);
    EXPECT_FLOAT_EQ(t.position.y, static_cast<float>(sdl->screen().height) * 0.5f);
}

// A window opened without being asked to open links (every test's, the built-in player's)
// only records them: no test can start a browser. The clipboard is SDL's while it lives.
TEST_F(SdlBackendTest, LinksStayClosedUnlessAskedAndTheClipboardIsSdls) {
    LogCapture log;
    Platform::ClearOpenedURLs();
    Platform::OpenURL("https://example.org/page");
    EXPECT_EQ(Platform::openedURLs(), std::vector<std::string>{"https://example.org/page"});
    EXPECT_TRUE(log.ContainsPrefix("Link not opened"));
    Platform::SetClipboardText("fried egg");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "fried egg");
    SDL_free(text);
    engine.reset(); // the window goes; the platform no longer writes to it
    Platform::SetClipboardText("after");
    EXPECT_EQ(Platform::clipboardText(), "after");
    Platform::ClearOpenedURLs();
}

} // namespace
} // namespace fs

#endif
