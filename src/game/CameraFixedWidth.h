// Keeps the whole width of the 16:9 playing field in view on a window of any shape: a
// window narrower than the target aspect gets a taller view, a wider one shows more at the
// sides. Put it on any object of the scene; it fits the main camera every frame, so a
// resized window is fitted from the next frame on.
//
//   world.CreateObject("ScreenFit").AddComponent<CameraFixedWidth>();
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class CameraFixedWidth : public Behaviour {
public:
    float initialSize = 6.8f;
    float targetAspect = 16.0f / 9.0f;

    // The half height that shows the field's width at this aspect; initialSize when the
    // aspect is not a positive finite number (a minimised window has no shape to fit).
    float SizeFor(float aspect) const;

    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace fs
