// Puts the built-in player between the game and the backend: while active, the player's
// gestures are the pointer input and the backend's own pointer events are dropped (the
// back key and everything else still pass). Handing over either way lifts every finger
// that is down, so neither hand leaves the other a pressed pointer.
//
//   backend = std::make_unique<AutoplayBackend>(std::move(backend), "classic", seed);
#pragma once

#include "autoplay/Autoplayer.h"
#include "engine/BackendDecorator.h"

#include <map>

namespace fs {

class AutoplayBackend : public BackendDecorator {
public:
    AutoplayBackend(std::unique_ptr<Backend> inner, std::string mode, std::uint64_t seed);
    void CollectInput(InputFrame& frame) override;

    // Off: the backend's own input goes through untouched.
    bool active = true;
    Autoplayer& player() { return player_; }

private:
    // Fingers the backend's own input holds down, where they were last.
    void Track(const InputFrame& frame);

    Autoplayer player_;
    std::map<int, PointerEvent> innerDown_;
    bool wasActive_ = false;
};

} // namespace fs
