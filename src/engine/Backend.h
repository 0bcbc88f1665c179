// What a backend gives the engine: the screen, one tick's input, drawing, audio.
// engine/headless runs without a window at full speed; engine/sdl is the real window.
#pragma once

#include "engine/Audio.h"
#include "engine/Input.h"

#include <memory>

namespace fs {

class World;

struct ScreenInfo {
    int width = 1280;
    int height = 720;
    float dpi = 96;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual ScreenInfo screen() const = 0;
    // The events that arrived since the previous tick.
    virtual void CollectInput(InputFrame& frame) = 0;
    // Draws the world and presents it.
    virtual void Render(World& world) = 0;
    // Whether Render puts a picture anywhere: a headless run draws none, so what only
    // changes the picture is left undone (see Behaviour::OnDraw).
    virtual bool drawsFrames() const { return true; }
    virtual AudioBackend& audio() = 0;
    // The window was closed (or the backend cannot go on).
    virtual bool closed() const { return false; }
    // Text input (and the IME) on while a text field has the focus.
    virtual void SetTextInput(bool /*on*/) {}
    // Fills the screen or goes back to a window; a backend without a window remembers it.
    virtual void SetFullscreen(bool /*on*/) {}
    virtual bool fullscreen() const { return false; }
};

} // namespace fs
