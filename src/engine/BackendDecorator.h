// A backend wrapped around another: it forwards everything to the one inside and changes
// only what it overrides (a recorder writes the input down, a replay replaces it, a
// built-in player adds its own). Decorators nest; FindInChain finds one of them, or the
// real backend at the core, from the outermost.
//
//   class Slow : public BackendDecorator { ... void CollectInput(InputFrame& f) override; };
//   backend = std::make_unique<Slow>(std::move(backend));
//   if (auto* headless = FindInChain<HeadlessBackend>(engine.backend())) ...
#pragma once

#include "engine/Backend.h"

#include <memory>

namespace fs {

class BackendDecorator : public Backend {
public:
    explicit BackendDecorator(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}
    ScreenInfo screen() const override { return inner_->screen(); }
    void CollectInput(InputFrame& frame) override { inner_->CollectInput(frame); }
    void Render(World& world) override { inner_->Render(world); }
    bool drawsFrames() const override { return inner_->drawsFrames(); }
    AudioBackend& audio() override { return inner_->audio(); }
    bool closed() const override { return inner_->closed(); }
    void SetTextInput(bool on) override { inner_->SetTextInput(on); }
    void SetFullscreen(bool on) override { inner_->SetFullscreen(on); }
    bool fullscreen() const override { return inner_->fullscreen(); }
    Backend& inner() { return *inner_; }

private:
    std::unique_ptr<Backend> inner_;
};

// The outermost backend of type T in the chain that starts at backend; null when none is.
template <class T> T* FindInChain(Backend& backend) {
    for (Backend* b = &backend; b;) {
        if (auto* t = dynamic_cast<T*>(b)) return t;
        auto* wrapper = dynamic_cast<BackendDecorator*>(b);
        b = wrapper ? &wrapper->inner() : nullptr;
    }
    return nullptr;
}

} // namespace fs
