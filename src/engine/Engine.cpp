/*
 * Owns the world, backend and store and drives them one tick at a time, with drawing as a separate
 * call. The newest engine is the current one, and Time reads its clock from it.
 */
#include "engine/Engine.h"

#include "engine/Camera.h"

#include <stdexcept>

namespace fs {

namespace {
Engine*& CurrentRef() {
    static Engine* current = nullptr;
    return current;
}
} // namespace

Engine::Engine(std::unique_ptr<Backend> backend, std::unique_ptr<KeyValueStore> store)
    : backend_(std::move(backend)), store_(std::move(store)), world_(std::make_unique<World>()),
      previous_(CurrentRef()) {
    // The world is built before this line, so during its construction Current() still gives the
    // previous engine, or throws if there is none.
    CurrentRef() = this;
}

Engine::~Engine() {
    world_.reset(); // hooks never run here, but objects may still look at services
    // Engines nest like a stack: destroy them in reverse order of creation, or this puts back the
    // wrong one.
    CurrentRef() = previous_;
}

Engine& Engine::Current() {
    if (!CurrentRef()) throw std::logic_error("no engine is running");
    return *CurrentRef();
}

Engine* Engine::TryCurrent() {
    return CurrentRef();
}

Vector2 Engine::screenSize() const {
    const ScreenInfo s = backend_->screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Engine::Tick() {
    World& w = *world_;
    // Set ahead of the starts and updates, so they see this tick's aspect; a screen of zero height
    // leaves the old value.
    if (Camera* cam = Camera::Main(w)) {
        const Vector2 s = screenSize();
        if (s.y > 0) cam->aspect = s.x / s.y;
    }
    w.RunStarts();
    InputFrame frame;
    backend_->CollectInput(frame);
    input_.Process(frame, w, screenSize());
    backend_->SetTextInput(input_.wantsTextInput());
    w.RunUpdates();
    w.RunTimers();
    mixer_.Tick(w.deltaTime());
    backend_->audio().Tick(w.deltaTime());
    store_->Poll();
    w.EndFrame();
}

void Engine::Render() {
    if (backend_->drawsFrames()) world_->RunDraws();
    backend_->Render(*world_);
}

float Time::deltaTime() {
    return Engine::Current().world().deltaTime();
}
double Time::time() {
    return Engine::Current().world().time();
}
std::uint64_t Time::frameCount() {
    return Engine::Current().world().frameCount();
}

} // namespace fs
