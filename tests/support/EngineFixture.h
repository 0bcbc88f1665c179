// A running engine on the headless backend with an in-memory store, for tests that
// need frames, input or services. One per test; it becomes Engine::Current().
#pragma once

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace fs::testing {

class EngineHarness {
public:
    // store: where the game keeps its data; an in-memory one when none is given.
    explicit EngineHarness(std::unique_ptr<KeyValueStore> store = nullptr) {
        auto backend = std::make_unique<HeadlessBackend>();
        headless = backend.get();
        if (!store) store = std::make_unique<MemoryStore>();
        engine = std::make_unique<Engine>(std::move(backend), std::move(store));
    }
    virtual ~EngineHarness() = default;
    World& world() { return engine->world(); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine->Tick();
            if (drawing_) engine->Render();
        }
    }
    // From now on a frame is drawn after every tick, as in a window: what only the picture
    // shows (Behaviour::OnDraw) is put in place, for tests that look at it.
    void DrawEveryTick() {
        headless->SetDrawsFrames(true);
        drawing_ = true;
    }
    // One frame now, whether or not every tick draws.
    void DrawFrame() {
        headless->SetDrawsFrames(true);
        engine->Render();
        headless->SetDrawsFrames(drawing_);
    }
    // A camera like the game's: 6.8 units half height, centred on the origin.
    Camera& AddCamera() {
        GameObject& cam = world().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        Camera& c = cam.AddComponent<Camera>();
        c.orthographicSize = 6.8f;
        return c;
    }

    HeadlessBackend* headless = nullptr;
    std::unique_ptr<Engine> engine;

private:
    bool drawing_ = false;
};

class EngineFixture : public ::testing::Test, public EngineHarness {};

} // namespace fs::testing
