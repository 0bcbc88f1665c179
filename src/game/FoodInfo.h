// One record of the food catalogue. Money is in hundredths of the currency unit.
#pragma once

#include "game/FoodID.h"

#include <cstdint>
#include <string>

namespace fs {

class FoodInfo {
public:
    FoodInfo(FoodID id_, std::string nameKey_, std::int32_t price_, float soundLength_)
        : id(id_), nameKey(std::move(nameKey_)), price(price_), soundLength(soundLength_) {}

    const FoodID id;
    const std::string nameKey;
    const std::int32_t price;
    // Seconds to wait after the spoken name before the next word of a spoken order.
    const float soundLength;
};

} // namespace fs
