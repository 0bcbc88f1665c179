#include "engine/Camera.h"

#include "engine/World.h"

namespace fs {

Camera* Camera::Main(const World& world) {
    // Asked several times a tick. With one camera standing there is nothing to choose;
    // with more, hierarchy order and tags decide (the world remembers its active cameras
    // in hierarchy order until an object or an active flag changes; tags are read afresh).
    Camera* only = nullptr;
    bool several = false;
    for (const Ref<Camera>& r : world.cameras()) {
        Camera* c = r.get();
        if (!c || c->destroying() || !c->gameObject().activeInHierarchy()) continue;
        several = only != nullptr;
        if (several) break;
        only = c;
    }
    if (!several) return only;
    Camera* first = nullptr;
    Camera* tagged = world.FindActiveComponent<Camera>([&](Camera* c) {
        if (!first) first = c;
        return c->gameObject().tag == "MainCamera";
    });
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
