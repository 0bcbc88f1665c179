#include "engine/Camera.h"

#include "engine/World.h"

namespace fs {

namespace {
// Depth first over the active objects, in the order ForEachActive visits them, but done
// at the first tagged camera: this runs several times a tick, and the game's scenes make
// their camera among the first objects.
bool FindCameras(const GameObject& o, Camera*& first, Camera*& tagged) {
    if (!o.activeSelf()) return false;
    if (auto* c = o.GetComponent<Camera>()) {
        if (!first) first = c;
        if (o.tag == "MainCamera") {
            tagged = c;
            return true;
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (FindCameras(o.child(i), first, tagged)) return true;
    return false;
}
} // namespace

Camera* Camera::Main(const World& world) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        if (FindCameras(world.root(i), first, tagged)) break;
    return tagged ? tagged : first;
}

float Camera::UnitsPerPixel(Vector2 screenSize) const {
    return screenSize.y > 0 ? orthographicSize * 2.0f / screenSize.y : 0.0f;
}

// Screen pixels have y down from the top-left corner; the world has y up.
Vector3 Camera::ScreenToWorld(Vector2 px, Vector2 screenSize) const {
    const float upp = UnitsPerPixel(screenSize);
    const Vector3 c = transform().position();
    return {c.x + (px.x - screenSize.x / 2) * upp, c.y - (px.y - screenSize.y / 2) * upp, 0};
}

Vector2 Camera::WorldToScreen(Vector3 w, Vector2 screenSize) const {
    const float upp = UnitsPerPixel(screenSize);
    if (upp == 0) return {};
    const Vector3 c = transform().position();
    return {(w.x - c.x) / upp + screenSize.x / 2, -(w.y - c.y) / upp + screenSize.y / 2};
}

} // namespace fs
