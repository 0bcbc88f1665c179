// The real game scene on the headless backend: what a player gets, without a window.
#pragma once

#include "engine/Log.h"
#include "engine/UI.h"
#include "game/Game.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/TutorialsSeen.h"

#include <cctype>
#include <string>

namespace fs::testing {

// Whether the tutorials run: only the tutorials' own tests keep the store as it is.
enum class Tutorials { Seen, AsStored };

class GameSceneHarness : public EngineHarness {
public:
    explicit GameSceneHarness(SceneOptions options = {},
                              std::unique_ptr<KeyValueStore> store = nullptr,
                              Tutorials tutorials = Tutorials::Seen)
        : EngineHarness(std::move(store)) {
        if (tutorials == Tutorials::Seen) MarkTutorialsSeen(engine->store());
        RegisterScenes(world(), options);
        world().LoadScene(kGameScene);
        Tick(); // everything has started
    }
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60 + 0.5)); }
    GameObject& Object(const std::string& name) {
        GameObject* o = world().Find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Where the middle of a widget (a button, a text field) is on the headless screen, in pixels.
    Vector2 ScreenPointOf(const GameObject& o) {
        const auto* w = o.GetComponent<RectWidget>();
        const Canvas* c = w ? w->canvas() : nullptr;
        EXPECT_NE(c, nullptr) << o.name << " is no widget on a canvas";
        if (!c) return {};
        return c->CanvasToScreen(w->CanvasCenter(), engine->screenSize());
    }
    // The shown widget of this name (other objects may share it: the "Relaxed" service
    // beside the "Relaxed" button).
    Vector2 ScreenPointOf(const std::string& name) {
        const GameObject* widget = nullptr;
        world().ForEachActive([&](GameObject& o) {
            if (!widget && o.name == name && o.GetComponent<RectWidget>()) widget = &o;
        });
        EXPECT_NE(widget, nullptr) << "no widget " << name << " is shown";
        return widget ? ScreenPointOf(*widget) : Vector2{};
    }
    // A click as a player makes it: press, and release at the same spot a frame later.
    void TapScreen(Vector2 at) {
        headless->Press(at);
        Tick();
        headless->Release();
        Tick();
    }
    void TapWidget(const GameObject& o) { TapScreen(ScreenPointOf(o)); }
    void TapWidget(const std::string& name) { TapScreen(ScreenPointOf(name)); }
    // Buttons are pressed the same way.
    void PressButton(const GameObject& button) { TapWidget(button); }
    void PressButton(const std::string& name) { TapWidget(name); }
    // From the main menu, as a player does: "New game", then the mode's button ("classic",
    // "relaxed" or "adventure"). The game starts in the tick of the second release.
    void ChooseMode(const std::string& mode) {
        PressButton("NewGame");
        std::string name = mode;
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
        GameObject* button = Object("NewGamePanel").FindChild(name);
        ASSERT_NE(button, nullptr) << "no button for the mode " << mode;
        PressButton(*button);
    }
    LogCapture log;
};

class GameSceneFixture : public ::testing::Test, public GameSceneHarness {};

} // namespace fs::testing
