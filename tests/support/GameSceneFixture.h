// The real game scene on the headless backend: what a player gets, without a window.
#pragma once

#include "engine/Log.h"
#include "engine/UI.h"
#include "game/Game.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace fs::testing {

class GameSceneHarness : public EngineHarness {
public:
    explicit GameSceneHarness(SceneOptions options = {},
                              std::unique_ptr<KeyValueStore> store = nullptr)
        : EngineHarness(std::move(store)) {
        RegisterScenes(world(), options);
        world().LoadScene(kGameScene);
        Tick(); // everything has started
    }
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    // A player's tap on the middle of a widget (a button, a text field), by the pointer.
    void TapWidget(const GameObject& o) {
        const auto* w = o.GetComponent<RectWidget>();
        ASSERT_TRUE(w && w->canvas()) << o.name << " is no widget on a canvas";
        headless->Press(w->canvas()->CanvasToScreen(w->CanvasCenter(), engine->screenSize()));
        Tick();
        headless->Release();
        Tick();
    }
    GameObject& Object(const std::string& name) {
        GameObject* o = world().Find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Where a widget of a screen is on the headless screen, in pixels.
    Vector2 ScreenPointOf(const std::string& name) {
        auto* w = Object(name).GetComponent<RectWidget>();
        Canvas* c = w ? w->canvas() : nullptr;
        EXPECT_NE(c, nullptr) << name << " is not on a canvas";
        if (!c) return {};
        const ScreenInfo s = headless->screen();
        return c->CanvasToScreen(w->CanvasCenter(), {float(s.width), float(s.height)});
    }
    // A click as a player makes it: press, and release at the same spot a frame later.
    void TapScreen(Vector2 at) {
        headless->Press(at);
        Tick();
        headless->Release();
        Tick();
    }
    void TapWidget(const std::string& name) { TapScreen(ScreenPointOf(name)); }
    LogCapture log;
};

class GameSceneFixture : public ::testing::Test, public GameSceneHarness {};

} // namespace fs::testing
