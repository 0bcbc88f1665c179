// The built-in player's visits to the pan shop of an adventure game. Once the credit pays
// for something it opens the shop, buys a pan for every empty slot first (more pans cook
// more at once), then raises the slowest pan a level, confirms every purchase, and closes
// the shop when nothing more can be paid for.
//
//   AutoplayShopper shopper;
//   if (auto g = shopper.Next(view.kitchen)) hands.Start(*g);   // before the cook
#pragma once

#include "autoplay/AutoplayGesture.h"

#include <optional>

namespace fs {

class AutoplayShopper {
public:
    std::optional<Gesture> Next(const KitchenView& kitchen) const;

    // Whether the credit pays for a pan or an upgrade of the pans in view.
    static bool CanAffordSomething(const KitchenView& kitchen);

private:
    static std::optional<Gesture> InShop(const KitchenView& kitchen);
};

} // namespace fs
