// The real game scene on the headless backend: what a player gets, without a window.
#pragma once

#include "engine/Log.h"
#include "game/Game.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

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
    LogCapture log;
};

class GameSceneFixture : public ::testing::Test, public GameSceneHarness {};

} // namespace fs::testing
