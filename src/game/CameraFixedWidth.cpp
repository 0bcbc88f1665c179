#include "game/CameraFixedWidth.h"

#include "engine/Camera.h"
#include "engine/World.h"

#include <cmath>

namespace fs {

namespace {
bool UsableAspect(float aspect) {
    return std::isfinite(aspect) && aspect > 0;
}
} // namespace

float CameraFixedWidth::SizeFor(float aspect) const {
    if (!UsableAspect(aspect) || aspect >= targetAspect) return initialSize;
    return initialSize * (targetAspect / aspect);
}

void CameraFixedWidth::Fit() {
    Camera* cam = Camera::Main(gameObject().world());
    // A frame without a usable shape keeps the last fit rather than collapsing the view.
    if (!cam || !UsableAspect(cam->aspect)) return;
    cam->orthographicSize = SizeFor(cam->aspect);
}

} // namespace fs
