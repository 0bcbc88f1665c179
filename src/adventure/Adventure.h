// The adventure flag and the player's money in an adventure game. All state is static;
// the scene instance is only there to reach the credit panel and its label.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <cstdint>

namespace fs {

class Adventure : public Behaviour {
public:
    // Enough for the first pan. With less, an empty cooker can serve only the few orders
    // that need no frying, and the rail fills long before they pay for a pan: the shop
    // would never sell anything and the mode could not be played.
    static constexpr std::int32_t kStartCredit = 10000;

    static Ref<Adventure> instance;
    static bool isEnabled;
    static std::int32_t credit;
    // Everything added since the last adventure start, the start credit included.
    static std::int32_t totalCredit;

    Ref<GameObject> creditPanel;
    Ref<UIText> creditLabel;

    static void Enable(bool on);
    static void AddToCredit(std::int32_t amount);

    void OnEnable() override;
};

} // namespace fs
