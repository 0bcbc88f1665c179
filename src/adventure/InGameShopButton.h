// The shop button in the kitchen. A release on it opens the shop, unless the game is paused,
// a tutorial runs or the shop is already open; ShopButtonPressed opens it regardless (the
// tutorial uses it). The scene places it where only adventure games show it.
//
//   button.onClick.Add(Delegate<>::Bind<&InGameShopButton::ShopButtonReleased>(&shopButton));
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class AdventureShop;

class InGameShopButton : public Behaviour {
public:
    Ref<AdventureShop> adventureShop;

    void ShopButtonPressed();
    // The release of a press on the button.
    void ShopButtonReleased();
};

} // namespace fs
