// The kinds of food. NONE means no food is chosen and never has a catalogue entry.
#pragma once

#include <cstdint>

namespace fs {

enum class FoodID : std::int32_t {
    NONE = 0,
    TOMATO = 1,
    POTATO = 2,
    MUSHROOM = 3,
    CABBAGE = 4,
    CHICKEN_LEG = 5,
    CHICKEN_WING = 6,
    PORK = 7,
    BEEF = 8,
    SAUSAGES = 9,
    MEATBALLS = 10,
    EGG = 11,
    CHEESE = 12,
    FISH = 13,
    SHRIMP = 14,
    BREAD = 15,
};

} // namespace fs
