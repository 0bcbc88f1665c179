// The built-in player's use of the helper chef. Once the chef stands by the kitchen, the rail
// holds more than one order and one of them still waits for a food nobody has thrown yet, it
// presses the chef; on the removal screen it chooses the plate most at risk, the one at the
// front of the rail that has waited longest, and throws it away with the remove button. With
// nothing left to choose it closes the screen.
//
//   AutoplayHelperChef helper;
//   if (auto g = helper.Next(view.kitchen)) hands.Start(*g);   // before the cook
#pragma once

#include "autoplay/AutoplayGesture.h"

#include <optional>

namespace fs {

class AutoplayHelperChef {
public:
    std::optional<Gesture> Next(const KitchenView& kitchen) const;

    // The plate to throw away: the front-most one that can still be chosen, if any.
    static const PlateView* MostAtRisk(const KitchenView& kitchen);
};

} // namespace fs
