// The player's wish for a calm screen: while it is on, nothing wobbles and no steam or smoke
// drifts up; cues that carry meaning (the ready ring, char marks, the flame) stay, still.
// The settings screen writes the switch into the store; every moving picture asks here.
//
//   if (ReducedMotion::On()) return; // skip the swing, keep the pose
#pragma once

namespace fs {

class ReducedMotion {
public:
    // Store key of the switch: 0 (default) or 1.
    static constexpr const char* kKey = "reducedMotion";

    // The stored switch, read at most once a tick while a game runs; off when no engine runs
    // (tools and plain unit tests).
    static bool On();
};

} // namespace fs
