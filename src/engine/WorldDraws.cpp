// The draw step of the world, apart from the tick's phases (World.cpp).
#include "engine/World.h"

namespace fs {

void World::RunDraws() {
    const HookScope scope(*this);
    // A hook only places pictures: it makes and destroys nothing, so the list stays put.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.noDraw_ || !b.registered_ || !b.started_ || !b.isActiveAndEnabled()) continue;
        Guard("OnDraw", [&b] { b.OnDraw(); });
    }
}

} // namespace fs
