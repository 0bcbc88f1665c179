// Where a food item is in its life; the values are fixed because tests and logs use them.
#pragma once

#include <cstdint>

namespace fs {

enum class FoodState : std::int32_t {
    PANTRY = 0,         // waiting on a pantry shelf
    THROW_TO_PAN = 1,   // flying into a pan
    COOKING = 2,        // in a pan, not yet cooked
    COOKED_READY = 3,   // in a pan, cooked, not yet burnt
    BURNT = 4,          // in a pan, burnt
    THROW_TO_PLATE = 5, // flying onto an order plate
    PLATE = 6,          // lying on an order plate
    THROW_TO_BIN = 7,   // flying into the trash bin
};

} // namespace fs
