// The real game scene on the headless backend: what a player gets, without a window.
#pragma once

#include "engine/Log.h"
#include "engine/UI.h"
#include "game/Game.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

#include <cctype>
#include <string>

namespace fs::testing {

class GameSceneHarness : public EngineHarness {
public:
    explicit GameSceneHarness(SceneOptions options = {}) {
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
    // A press and a release on the middle of a button, a tick each, as a player clicks.
    void PressButton(const std::string& name) { PressButton(Object(name)); }
    void PressButton(GameObject& button) {
        auto* widget = button.GetComponent<RectWidget>();
        ASSERT_NE(widget, nullptr) << button.name << " has no rectangle to press";
        ASSERT_NE(widget->canvas(), nullptr) << button.name << " is on no canvas";
        headless->Press(
            widget->canvas()->CanvasToScreen(widget->CanvasCenter(), engine->screenSize()));
        Tick();
        headless->Release();
        Tick();
    }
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
