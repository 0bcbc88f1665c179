// One slot of the order rail.
#pragma once

#include "engine/Math.h"

namespace fs {

struct PlateSlot {
    bool filled = false; // a plate occupies the slot or is travelling to it
    Vector3 pos;         // world position
};

} // namespace fs
