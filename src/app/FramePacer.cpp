#include "app/FramePacer.h"

#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace fs {

void FramePacer::Rendered(bool changed) {
    if (changed)
        unchanged_ = 0;
    else if (unchanged_ < kStillFrames)
        ++unchanged_;
}

int FramePacer::TicksPerWake(std::optional<long long> ticksToTimer) const {
    if (!still()) return 1;
    return static_cast<int>(
        std::clamp(ticksToTimer.value_or(kStillTicks), 1LL, static_cast<long long>(kStillTicks)));
}

std::optional<long long> FramePacer::TicksUntil(std::optional<double> due, double nextTickTime) {
    if (!due) return std::nullopt;
    // The same tolerance the world uses when it decides that a wait is over.
    const double ahead = std::ceil((*due - nextTickTime - 1e-9) / World::kTickSeconds);
    return 1 + static_cast<long long>(std::max(0.0, ahead));
}

} // namespace fs
