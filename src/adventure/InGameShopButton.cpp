/*
 * Opens the pan shop from the kitchen, activating its screen before filling in the entries.
 */
#include "adventure/InGameShopButton.h"

#include "adventure/AdventureShop.h"
#include "game/Game.h"
#include "play/PlayGate.h"

namespace fs {

void InGameShopButton::ShopButtonPressed() {
    AdventureShop* shop = adventureShop.get();
    if (!shop) return;
    shop->gameObject().SetActive(true);
    shop->Setup();
}

void InGameShopButton::ShopButtonReleased() {
    const AdventureShop* shop = adventureShop.get();
    const bool invited = PlayGate::Invited(PlayInvite::ShopButton);
    // An invitation lifts the pause and script checks, but a shop that is already open still stops
    // the release.
    if ((!invited && (PlayGate::Paused() || PlayGate::Scripted())) || (shop && shop->opened))
        return;
    ShopButtonPressed();
}

} // namespace fs
