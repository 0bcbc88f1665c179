/*
 * Builds the values that tell the player's hands where to point and what to do there. A target is
 * a world point, an object to follow or a point on a canvas; a gesture joins targets or text with
 * a few words saying what it is for.
 */
#include "autoplay/AutoplayGesture.h"

namespace fs {

PointerTarget PointerTarget::At(Vector3 world) {
    PointerTarget t;
    t.world = world;
    return t;
}

// The place where the object was seen goes along with the reference.
PointerTarget PointerTarget::Follow(const Ref<GameObject>& object, Vector3 seenAt) {
    PointerTarget t;
    t.kind = Kind::Object;
    t.object = object;
    t.world = seenAt;
    return t;
}

namespace {
// A button or a field: where it sits on its canvas.
template <class Widget> PointerTarget OnCanvasOf(const Widget& widget) {
    PointerTarget t;
    t.kind = PointerTarget::Kind::Canvas;
    t.canvas = widget.canvas;
    t.canvasPoint = widget.canvasPoint;
    return t;
}
} // namespace

PointerTarget PointerTarget::OnCanvas(const ButtonView& button) {
    return OnCanvasOf(button);
}

PointerTarget PointerTarget::OnCanvas(const FieldView& field) {
    return OnCanvasOf(field);
}

Gesture Gesture::Tap(PointerTarget at, std::string what) {
    Gesture g;
    g.kind = Kind::Tap;
    g.from = std::move(at);
    g.what = std::move(what);
    return g;
}

Gesture Gesture::Drag(PointerTarget from, PointerTarget to, std::string what) {
    Gesture g;
    g.kind = Kind::Drag;
    g.from = std::move(from);
    g.to = std::move(to);
    g.what = std::move(what);
    return g;
}

// Carries no target, so the field must have the focus already; AutoplayBrain::EnterName taps it
// first.
Gesture Gesture::Type(int erase, std::string text, std::string what) {
    Gesture g;
    g.kind = Kind::Type;
    g.erase = erase;
    g.text = std::move(text);
    g.what = std::move(what);
    return g;
}

} // namespace fs
