// One entry of the pan shop, serving one cooker slot: a buy button while the slot is empty,
// an upgrade button while its pan is below the top speed level, nothing at the top. Each
// button is enabled only when the credit pays for it; a press asks the shop to confirm.
//
//   entry.Setup(&shop, GasCooker::GetGamePan(entry.panIndex));   // binds and refreshes
//   entry.PressUpgradeButton();       // the shop shows its confirmation panel
//   entry.UpgradeOrBuyPan();          // on confirmation: pays and upgrades or buys
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fs {

class AdventureShop;
class Pan;

class ShopPan : public Behaviour {
public:
    Ref<Pan> gamePan;              // the pan in this entry's slot; none when empty
    std::vector<std::string> pans; // pan picture by speed level
    std::int32_t panIndex = 0;     // the cooker slot this entry buys into
    Ref<UIImage> panIcon;
    Ref<UIImage> disabledPanIcon;
    Ref<UIButton> buyButton;
    Ref<UIButton> upgradeButton;
    Ref<UIText> buyButtonLabel;
    Ref<UIText> upgradeButtonLabel;
    // Optional: what the pan fries at now and what the next purchase gives.
    Ref<UIText> speedLabel;
    Ref<AdventureShop> shopPanel;

    void Setup(AdventureShop* shop, Pan* pan);
    void Refresh();
    void UpdateButtonLabels();
    void PressBuyButton();
    void PressUpgradeButton();
    void UpgradeOrBuyPan();
    void BuyPan(std::int32_t indexToBuy);
    // The question the confirmation asks for this entry's next purchase: which pan, what it
    // gets, at what price. Empty when the language has no such text.
    std::string ConfirmText() const;

    void OnEnable() override;

private:
    // The pan of this entry if it is still there; one on its way out counts as none.
    Pan* CurrentPan() const;
    // The price of this entry's next purchase, none at the top level.
    std::optional<std::int32_t> NextPrice() const;
    std::string Picture(std::int32_t level) const;
    void UpdateSpeedLabel();
};

} // namespace fs
