/*
 * Sorts SDL events into two outcomes. Input gathers in pending_ until TakeFrame hands it over and
 * starts an empty frame, while whatever the window's owner must do itself comes back at once as an
 * Action. Positions are converted as the events arrive, so the scale and pixel size have to be
 * current before Translate is called. The mouse position and the IME composition outlive a tick,
 * and the composition also decides whether Backspace and Enter count.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL2/SDL.h>

namespace fs {

namespace {
constexpr int kMouseId = -1;
}

void SdlEventTranslator::AddPointer(PointerEvent::Kind kind, int id, Vector2 px,
                                    PointerSource source) {
    // A burst of motion within one tick is one move: Input only needs where it ended.
    if (kind == PointerEvent::Kind::Move && !pending_.pointer.empty()) {
        // Only the newest entry can be overwritten, so a move never slides past a press, a release
        // or another pointer. Mouse moves to x 10 and 20 followed by a release leave a Move at 20,
        // then the Up.
        PointerEvent& last = pending_.pointer.back();
        if (last.kind == PointerEvent::Kind::Move && last.id == id && last.source == source) {
            last.screen = px;
            return;
        }
    }
    pending_.pointer.push_back({kind, id, px, source});
}

SdlEventTranslator::Action SdlEventTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return Action::Quit;
    case SDL_WINDOWEVENT:
        return TranslateWindow(e.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return Action::RenderReset;
    case SDL_KEYDOWN:
        return TranslateKey(e.key);
    case SDL_TEXTINPUT:
        pending_.textInput.emplace_back(e.text.text);
        break;
    case SDL_TEXTEDITING:
        composition_ = e.edit.text;
        break;
    case SDL_TEXTEDITING_EXT:
        // The text must be copied before the free below, and a null one counts as an empty
        // composition.
        composition_ = e.editExt.text ? e.editExt.text : "";
        SDL_free(e.editExt.text); // SDL hands this one over to us
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; their mouse echo would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Updated before the duplicate check, so even a dropped release tells where the mouse is.
        // With a scale of 2, a click at (100, 50) is stored as (200, 100).
        mouse_ = {static_cast<float>(e.button.x) * scale_.x,
                  static_cast<float>(e.button.y) * scale_.y};
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (down == mouseDown_) break; // a release after a press outside the window
        mouseDown_ = down;
        AddPointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, kMouseId, mouse_,
                   PointerSource::Mouse);
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        mouse_ = {static_cast<float>(e.motion.x) * scale_.x,
                  static_cast<float>(e.motion.y) * scale_.y};
        AddPointer(PointerEvent::Kind::Move, kMouseId, mouse_, PointerSource::Mouse);
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // Fractions from smooth wheels add up over the tick: 0.5 and 0.25 give 0.75. SDL reports
        // flipped wheels with the sign reversed, so it is turned back here.
        const float lines = e.wheel.preciseY;
        pending_.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -lines : lines;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                 : PointerEvent::Kind::Move;
        const Vector2 px{e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y};
        AddPointer(kind, static_cast<int>(e.tfinger.fingerId), px, PointerSource::Touch);
        break;
    }
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
        SDL_free(e.drop.file); // ours to free, and of no use to the game
        break;
    default:
        break;
    }
    return Action::None;
}

SdlEventTranslator::Action SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& k) {
    // Auto-repeat is ignored for back and F11, or a held F11 would keep flipping the window.
    // Backspace does count repeats, so holding it goes on erasing.
    switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (!k.repeat) pending_.backKey = true;
        break;
    case SDLK_F11:
        if (!k.repeat) return Action::ToggleFullscreen;
        break;
    case SDLK_BACKSPACE:
        // While the IME composes, Backspace edits the composition, not the field.
        if (composition_.empty()) ++pending_.backspaces;
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // During a composition Enter belongs to the IME, so it must not submit the field as well.
        if (composition_.empty()) pending_.submit = true;
        break;
    default:
        break;
    }
    return Action::None;
}

SdlEventTranslator::Action SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return Action::Quit;
    // SDL sends this for size changes the program makes as well as for the user's.
    // SDL_WINDOWEVENT_RESIZED falls to the default, so one resize is not answered twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Action::Resized;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // Stays set until TakeFrame, even if the focus returns within the same tick.
        pending_.focusLost = true;
        return Action::None;
    case SDL_WINDOWEVENT_MOVED:
        return Action::Moved;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        return Action::Redraw;
    default:
        return Action::None;
    }
}

void SdlEventTranslator::TakeFrame(InputFrame& frame) {
    frame = std::move(pending_);
    // A moved-from frame has no dependable contents, so it is replaced by a fresh one; otherwise
    // old presses or text could come again next tick.
    pending_ = InputFrame{};
    frame.mousePosition = mouse_;
    // The field shows the composition every tick until the IME ends it.
    frame.composition = composition_;
}

void SdlEventTranslator::SetTextInputOn(bool on) {
    // A composition left behind would be shown every tick and keep Backspace and Enter blocked.
    if (!on) composition_.clear();
}

} // namespace fs
