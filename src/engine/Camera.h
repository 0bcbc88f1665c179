// The orthographic camera. orthographicSize is half the visible height in world units;
// the engine keeps aspect equal to the screen's width / height every frame.
#pragma once

#include "engine/GameObject.h"

namespace fs {

class World;

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    float aspect = 16.0f / 9.0f;
    Color backgroundColor{0.18f, 0.16f, 0.15f, 1};

    // The camera tagged "MainCamera", else the first active camera; none without one.
    static Camera* Main(const World& world);

    Vector3 ScreenToWorld(Vector2 screenPx, Vector2 screenSize) const;
    Vector2 WorldToScreen(Vector3 world, Vector2 screenSize) const;
    // World units per screen pixel.
    float UnitsPerPixel(Vector2 screenSize) const;

private:
    Camera* AsCamera() override { return this; }
};

} // namespace fs
