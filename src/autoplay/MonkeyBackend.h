// Random input for stress runs: storms of presses, drags and releases at random points,
// now and then a second finger, a wheel turn or the back key. It has its own generator,
// so it never changes the game's random choices, and the same seed storms the same way.
#pragma once

#include "engine/BackendDecorator.h"
#include "engine/SplitMix64.h"

#include <cstdint>

namespace fs {

class MonkeyBackend : public BackendDecorator {
public:
    MonkeyBackend(std::unique_ptr<Backend> inner, std::uint64_t seed);
    void CollectInput(InputFrame& frame) override;
    // A storm can be switched off (while a built-in player has the pointer, say).
    bool active = true;

private:
    float Uniform() { return random_.Unit(); }
    Vector2 RandomPoint();

    SplitMix64 random_;
    bool down_ = false;
    bool second_ = false;
    int dragTicksLeft_ = 0;
    int id_ = -1;
    PointerSource source_ = PointerSource::Mouse;
    Vector2 at_;
};

} // namespace fs
