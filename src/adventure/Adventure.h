// The adventure flag and the player's money in an adventure game. All state is static;
// the scene instance is only there to reach the credit panel and its label.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <cstdint>

namespace fs {

class Adventure : public Behaviour {
public:
    static constexpr std::int32_t kStartCredit = 5000;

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
