#include "engine/Camera.h"

#include "engine/World.h"

namespace fs {

Camera* Camera::Main(const World& world) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    world.ForEachActive([&](GameObject& o) {
        if (tagged) return;
        if (auto* c = o.GetComponent<Camera>()) {
            if (!first) first = c;
            if (o.tag == "MainCamera") tagged = c;
        }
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
