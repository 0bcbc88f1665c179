/*
 * Packs gestures into plain records for the hands to play later. No pixel is worked out here: a
 * target keeps its world point, object or canvas point, and its kind says which of these is read.
 */
#include "autoplay/AutoplayGesture.h"

namespace fs {

PointerTarget PointerTarget::At(Vector3 world) {
    PointerTarget t;
    t.world = world;
    return t;
}

// The seen position is kept beside the object, so the hands still have a point to aim at once the
// object is gone.
PointerTarget PointerTarget::Follow(const Ref<GameObject>& object, Vector3 seenAt) {
    PointerTarget t;
    t.kind = Kind::Object;
    t.object = object;
    t.world = seenAt;
    return t;
}

PointerTarget PointerTarget::OnCanvas(const ButtonView& button) {
    PointerTarget t;
    t.kind = Kind::Canvas;
    t.canvas = button.canvas;
    t.canvasPoint = button.canvasPoint;
    return t;
}

PointerTarget PointerTarget::OnCanvas(const FieldView& field) {
    PointerTarget t;
    t.kind = Kind::Canvas;
    t.canvas = field.canvas;
    t.canvasPoint = field.canvasPoint;
    return t;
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

Gesture Gesture::Type(int erase, std::string text, std::string what) {
    Gesture g;
    g.kind = Kind::Type;
    g.erase = erase;
    g.text = std::move(text);
    g.what = std::move(what);
    return g;
}

} // namespace fs
