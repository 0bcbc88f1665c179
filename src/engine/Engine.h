// The running engine: the world plus the services around it (input, store, audio,
// backend). One engine runs at a time and game code reaches it through Current();
// tests make their own, one per test.
//
//   Engine engine(std::make_unique<HeadlessBackend>(), std::make_unique<MemoryStore>());
//   engine.world().RegisterScene(0, BuildGameScene);
//   engine.world().LoadScene(0);
//   for (int i = 0; i < 600; ++i) engine.Tick();
//
// One tick: pending Starts -> input -> Update -> delayed calls and routines ->
// end of frame (destruction, scene load). Render draws the result, after the draw hooks
// (Behaviour::OnDraw) when the backend draws at all.
#pragma once

#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/Store.h"
#include "engine/World.h"

#include <memory>

namespace fs {

class Engine {
public:
    Engine(std::unique_ptr<Backend> backend, std::unique_ptr<KeyValueStore> store);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    World& world() { return *world_; }
    Input& input() { return input_; }
    KeyValueStore& store() { return *store_; }
    AudioMixer& mixer() { return mixer_; }
    Backend& backend() { return *backend_; }
    Vector2 screenSize() const;

    void Tick();
    void Render();

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<KeyValueStore> store_;
    AudioMixer mixer_;
    Input input_;
    std::unique_ptr<World> world_; // last member: its objects go before the services
    Engine* previous_;
};

// The frame's clock, for game code.
class Time {
public:
    static float deltaTime();
    static double time();
    static std::uint64_t frameCount();
};

} // namespace fs
