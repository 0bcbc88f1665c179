/*
 * Chooses the next single press for the pan shop from what the view shows, keeping no state
 * between calls. Outside the shop, Next opens it once something is affordable; inside, InShop
 * answers a waiting confirmation first, then buys, upgrades or closes, so a purchase unfolds over
 * several looks.
 */
#include "autoplay/AutoplayShopper.h"

#include "kitchen/Pan.h"

namespace fs {

namespace {
constexpr auto kTopLevel = static_cast<std::int32_t>(Pan::PanSpeed.size()) - 1;

Gesture Press(const ButtonView& b, const char* what) {
    return Gesture::Tap(PointerTarget::OnCanvas(b), what);
}
} // namespace

bool AutoplayShopper::CanAffordSomething(const KitchenView& k) {
    for (const PanView& pan : k.pans) {
        if (!pan.exists) {
            // A missing pan costs the first price, and an upgrade the price of the level it leads
            // to: a pan at level 1 needs PanPrice[2]. A pan at the top level has nothing left to
            // buy.
            if (k.credit >= Pan::PanPrice[0]) return true;
        } else if (pan.speedIndex >= 0 && pan.speedIndex < kTopLevel) {
            if (k.credit >= Pan::PanPrice[static_cast<std::size_t>(pan.speedIndex) + 1])
                return true;
        }
    }
    return false;
}

std::optional<Gesture> AutoplayShopper::InShop(const KitchenView& k) {
    const ShopView& shop = k.shop;
    if (shop.confirming) {
        // Only a purchase it chose itself is ever waiting here.
        if (const ButtonView* b = shop.Button("ConfirmBuy")) return Press(*b, "confirm purchase");
        return std::nullopt;
    }
    for (const auto& buy : shop.buy)
        if (buy) return Press(*buy, "buy a pan");
    const std::optional<ButtonView>* slowest = nullptr;
    std::int32_t slowestLevel = kTopLevel;
    for (std::size_t i = 0; i < shop.upgrade.size(); ++i) {
        const std::int32_t level = k.pans[i].speedIndex;
        // On equal levels the lower slot wins: with levels 2, 0, 0 and all three buttons
        // pressable, the second slot is upgraded.
        if (shop.upgrade[i] && (!slowest || level < slowestLevel)) {
            slowest = &shop.upgrade[i];
            slowestLevel = level;
        }
    }
    if (slowest) return Press(**slowest, "upgrade a pan");
    if (const ButtonView* b = shop.Button("CloseShop")) return Press(*b, "close the shop");
    return std::nullopt;
}

std::optional<Gesture> AutoplayShopper::Next(const KitchenView& k) const {
    if (!k.adventure) return std::nullopt;
    if (k.shop.open) return InShop(k);
    // The shop button does nothing while the game is paused.
    if (k.paused || !k.shop.shopButton || !CanAffordSomething(k)) return std::nullopt;
    return Press(*k.shop.shopButton, "open the shop");
}

} // namespace fs
