// The built-in player's choices in the kitchen. From one look at the rail, the pans and the
// pantry it picks the next gesture: a food about to burn onto its plate, burnt food into
// the bin, a free pan filled with what an order still needs (opening the right drawer
// first), ready food onto the plate that waits longest for it, shelf food that needs no
// frying straight onto its plate. Orders near the front of the rail come first; every pan
// is kept busy.
//
//   AutoplayCook cook;
//   if (auto g = cook.Next(view.kitchen)) hands.Start(*g);
#pragma once

#include "autoplay/AutoplayGesture.h"

#include <optional>
#include <vector>

namespace fs {

class AutoplayCook {
public:
    std::optional<Gesture> Next(const KitchenView& kitchen) const;

private:
    // One food an order still waits for, and the pan food set aside for it.
    struct Need {
        std::size_t plate;
        FoodID kind;
        int pan = -1;
    };
    struct Plan {
        std::vector<Need> needs;  // front of the rail first
        std::vector<int> panNeed; // by pan: index into needs, or -1
        bool pressed = false;     // more work waiting than pans to do it
    };

    static Plan MakePlan(const KitchenView& k);
    static bool Servable(const PanView& pan, bool early);
    static std::optional<Gesture> Serve(const KitchenView& k, const Plan& plan, float minProgress,
                                        bool early);
    static std::optional<Gesture> BinBurnt(const KitchenView& k);
    static std::optional<Gesture> StartFrying(const KitchenView& k, const Plan& plan);
    static std::optional<Gesture> ServeFromShelf(const KitchenView& k, const Plan& plan);
    static std::optional<Gesture> MakeRoom(const KitchenView& k, const Plan& plan);
    static std::optional<Gesture> OpenDrawerFor(const KitchenView& k, FoodID kind);
    static const ShelfFoodView* OnShelf(const KitchenView& k, FoodID kind);
    static Gesture ToPlate(const PanView& pan, const PlateView& plate);
};

} // namespace fs
