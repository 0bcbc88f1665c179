// Keeps a picture covering the whole window, whatever the window's shape and the player's
// UI scale: the picture grows or shrinks (keeping its shape) until no edge of the window
// shows past it, and its middle stays at the window's middle. A backdrop made this way
// never leaves flat bands beside it; what falls outside the window is cut.
//
//   auto& cover = backdrop.AddComponent<UICover>();   // on an object with a UIImage
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class UICover : public Behaviour {
public:
    void Apply();
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

} // namespace fs
