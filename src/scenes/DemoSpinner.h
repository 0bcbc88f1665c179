// Turns its object for a while and slows to a stop, so the demo shows rotated sprites
// and then sits still like a menu (the window then stops drawing). Spin() starts it
// again; spinSeconds 0 spins for ever (the window benchmark).
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class DemoSpinner : public Behaviour {
public:
    float degreesPerSecond = 90;
    float spinSeconds = 4;

    void Start() override { Spin(); }
    void Update() override;
    void Spin() { left_ = spinSeconds; }

private:
    float left_ = 0;
};

} // namespace fs
