// The helper chef who shows up after a while of play and lets the player throw away
// one order plate.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class CookHelp : public Behaviour {
public:
    static Ref<CookHelp> instance;

    // Shows the character and starts the appearance timer from 0.
    static void StartGame();
    // Stops the appearance timer.
    static void StopGame();
};

} // namespace fs
