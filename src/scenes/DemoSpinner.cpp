/*
 * Advances the angle by speed times frame time; a timed spin slows with its remaining time, to
 * half speed when 2 of 4 seconds are left.
 */
#include "scenes/DemoSpinner.h"

#include "engine/Engine.h"

#include <algorithm>

namespace fs {

void DemoSpinner::Update() {
    const float dt = Time::deltaTime();
    float speed = degreesPerSecond;
    if (spinSeconds > 0) {
        if (left_ <= 0) return;
        left_ = std::max(0.0f, left_ - dt);
        speed *= left_ / spinSeconds; // eases out
    }
    float& r = transform().localRotation;
    r += speed * dt;
    if (r >= 360) r -= 360;
}

} // namespace fs
