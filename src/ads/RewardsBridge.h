// The listener a rewarded advert would report to. Nothing connects it to an advert source
// yet and it grants nothing: a completed advert is one log line.
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class RewardsBridge : public Behaviour {
public:
    std::string placement; // scene setting: the rewarded placement's name

private:
    friend class RewardsBridgeProbe; // tests reach the two handlers through it
    void OnAdInterrupted(const std::string& name);
    void OnAdCompleted(const std::string& name);
};

} // namespace fs
