// The order rail: five slots, the arrival countdown and the game over.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class PlateManager : public Behaviour {
public:
    static Ref<PlateManager> instance;

    // All plates removed, rail empty, counters zero, arrival timer 2 seconds.
    void ClearAllPlates();
};

} // namespace fs
