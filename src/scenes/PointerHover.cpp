/*
 * Checks the pointer on every update and raises an event only when it differs from the state kept
 * in over_, so a resting pointer raises nothing.
 */
#include "scenes/PointerHover.h"

#include "engine/Input.h"
#include "engine/UI.h"

namespace fs {

void PointerHover::Update() {
    const auto* widget = gameObject().GetComponent<RectWidget>();
    const Canvas* canvas = widget ? widget->canvas() : nullptr;
    if (!canvas) return;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // While a finger is down, the first touch replaces the mouse position.
    const Vector2 pointer =
        Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
    const bool over = widget->ContainsCanvasPoint(canvas->ScreenToCanvas(pointer, screen));
    if (over == over_) return;
    over_ = over;
    if (over)
        onEnter.Raise();
    else
        onExit.Raise();
}

void PointerHover::OnDisable() {
    if (!over_) return;
    // Cleared so that a pointer still there after re-enabling raises onEnter again.
    over_ = false;
    onExit.Raise();
}

} // namespace fs
