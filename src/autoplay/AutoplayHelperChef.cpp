#include "autoplay/AutoplayHelperChef.h"

namespace fs {

const PlateView* AutoplayHelperChef::MostAtRisk(const KitchenView& k) {
    // The eyes list the rail front first.
    for (const PlateView& plate : k.plates)
        if (plate.removable) return &plate;
    return nullptr;
}

std::optional<Gesture> AutoplayHelperChef::Next(const KitchenView& k) const {
    const HelperChefView& chef = k.chef;
    const PlateView* plate = MostAtRisk(k);
    if (chef.screenOpen) {
        if (!plate) {
            if (chef.close)
                return Gesture::Tap(PointerTarget::OnCanvas(*chef.close), "close the chef");
            return std::nullopt;
        }
        if (chef.chosen.get() != plate->object.get())
            return Gesture::Tap(PointerTarget::Follow(plate->object, plate->position),
                                "choose the plate to throw away");
        if (chef.remove)
            return Gesture::Tap(PointerTarget::OnCanvas(*chef.remove), "throw it away");
        return std::nullopt;
    }
    // The chef cannot be pressed while another screen holds the game. A lone order is kept:
    // an empty rail calls the next one at once, so throwing it away gains no room.
    if (k.paused || !chef.shown || !plate || k.plates.size() < 2) return std::nullopt;
    return Gesture::Tap(PointerTarget::Follow(chef.object, chef.position), "call the helper chef");
}

} // namespace fs
