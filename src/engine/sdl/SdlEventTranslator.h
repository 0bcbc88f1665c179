// Turns SDL's events into the engine's InputFrame: the mouse and fingers become one
// pointer stream in drawable pixels (so high-DPI windows hit the right spot), Escape
// and the Android back key become the back key, a lost focus or a minimised window
// becomes focusLost, text input and IME composition go to the focused field. It keeps
// only the state events do not repeat every tick (the mouse position, the composition),
// so it is tested with hand-made events.
//
//   SdlEventTranslator t;
//   t.SetWindowScale({2, 2});  t.SetPixelSize({2560, 1440});
//   while (SDL_PollEvent(&e)) t.Translate(e);
//   t.TakeFrame(frame);        // once per tick
#pragma once

#include "engine/Input.h"

#include <SDL2/SDL_events.h>

namespace fs {

class SdlEventTranslator {
public:
    enum class Action { None, Quit, ToggleFullscreen, Resized, Moved, Redraw, RenderReset };

    // Drawable pixels per window coordinate (2 on a doubled high-DPI screen).
    void SetWindowScale(Vector2 scale) { scale_ = scale; }
    // The drawable's size; finger positions arrive as fractions of it.
    void SetPixelSize(Vector2 size) { pixels_ = size; }
    // Adds one event to the coming tick's frame; tells the backend what else it asks for.
    Action Translate(const SDL_Event& e);
    // The events since the last call, plus the state every frame carries.
    void TakeFrame(InputFrame& frame);
    // Off: a composition in progress is dropped with the text input.
    void SetTextInputOn(bool on);

private:
    void AddPointer(PointerEvent::Kind kind, int id, Vector2 px, PointerSource source);
    Action TranslateKey(const SDL_KeyboardEvent& k);
    Action TranslateWindow(const SDL_WindowEvent& w);

    InputFrame pending_;
    Vector2 scale_{1, 1};
    Vector2 pixels_{1280, 720};
    Vector2 mouse_;
    bool mouseDown_ = false;
    std::string composition_;
};

} // namespace fs
