// The gas cooker with its four pan slots. Classic and relaxed games get a regular pan in
// every slot; an adventure game starts with an empty cooker and the shop buys pans.
// Other classes reach the one cooker through instance.
//
//   GasCooker::SetupRegularPans();                 // the game controller, at a game start
//   Pan* p = GasCooker::instance->CreateAdventurePan(2, 0);   // the shop, for an empty slot
#pragma once

#include "engine/Behaviour.h"
#include "kitchen/Pan.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fs {

class GasCooker : public Behaviour {
public:
    static Ref<GasCooker> instance;

    std::vector<Ref<GameObject>> panSlot; // left to right; at most four are used
    std::array<Ref<Pan>, 4> pan;
    Ref<Pan> regularPan;                 // template
    std::vector<Ref<Pan>> adventurePans; // template per speed index

    std::int32_t GetPansNumber() const;
    Pan* GetPan(std::int32_t index) const;
    static Pan* GetGamePan(std::int32_t index);
    void ClearPans();
    void SetupRegularGamePans();
    void SetupAdventureGamePans();
    Pan* CreateAdventurePan(std::int32_t slotIndex, std::int32_t speedIndex);
    // True when the point lies on a burner whose slot holds no pan.
    bool EmptySlotAt(Vector2 point) const;

    // If a cooker is registered: the pans of the mode go on it.
    static void SetupRegularPans();
    static void SetupAdventurePans();

    void Start() override;

private:
    std::size_t SlotCount() const { return std::min(panSlot.size(), pan.size()); }
    Pan* MakePan(const Ref<Pan>& tmpl, std::size_t slot, std::int32_t speedIndex);
};

} // namespace fs
