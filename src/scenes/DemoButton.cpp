/*
 * Update tests the pointer against the button image each frame and picks one of three tints. Click
 * is called from outside, here by the demo scene's UIButton, and does the counting and restarting.
 */
#include "scenes/DemoButton.h"

#include "engine/Input.h"
#include "scenes/DemoSpinner.h"

#include <string>

namespace fs {

bool DemoButton::PointerOver(bool& down) const {
    const UIImage* img = image.get();
    const Canvas* canvas = img ? img->canvas() : nullptr;
    if (!canvas) return false;
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vector2 at = Input::mousePosition();
    down = Input::GetMouseButton();
    // A finger replaces the mouse and counts as pressed, so touch goes straight to the pressed
    // tint.
    if (Input::touchCount() > 0) {
        at = Input::GetTouch(0).position;
        down = true;
    }
    return img->ContainsCanvasPoint(canvas->ScreenToCanvas(at, screen));
}

void DemoButton::Update() {
    UIImage* img = image.get();
    if (!img) return;
    bool down = false;
    const bool over = PointerOver(down);
    img->color = over ? (down ? pressed : hover) : normal;
}

void DemoButton::Click() {
    ++clicks_;
    if (UIText* t = label.get()) t->text = "Clicks: " + std::to_string(clicks_);
    for (auto& s : spinners)
        if (DemoSpinner* sp = s.get()) sp->Spin();
}

} // namespace fs
