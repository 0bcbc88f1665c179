/*
 * Works from two records, the frame since which each key is unchanged and the prefix now kept: a
 * kept prefix that still matches is answered at once, and only without one is a new prefix
 * measured by age and area.
 */
#include "engine/sdl/BackdropPlan.h"

#include <algorithm>

namespace fs {

BackdropPlan::Step BackdropPlan::Next(const std::vector<std::uint64_t>& keys,
                                      const std::vector<float>& areas, float screenArea) {
    ++frame_;
    const std::size_t n = keys.size();
    sameSince_.resize(n, frame_);
    for (std::size_t i = 0; i < n; ++i)
        if (i >= previous_.size() || previous_[i] != keys[i]) sameSince_[i] = frame_;
    previous_ = keys;

    if (!kept_.empty() && kept_.size() <= n &&
        std::equal(kept_.begin(), kept_.end(), keys.begin())) {
        const bool redraw = !valid_;
        valid_ = true;
        return {kept_.size(), redraw};
    }
    kept_.clear();
    std::size_t steady = 0;
    float area = 0;
    // The + 1 counts the present frame too: a key first seen in frame 5 is steady in frame 34, its
    // thirtieth.
    while (steady < n && frame_ - sameSince_[steady] + 1 >= kSteadyFrames) {
        area += steady < areas.size() ? areas[steady] : 0;
        ++steady;
    }
    if (steady == 0 || area < kWorthScreens * screenArea) return {};
    kept_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(steady));
    valid_ = true;
    return {steady, true};
}

} // namespace fs
