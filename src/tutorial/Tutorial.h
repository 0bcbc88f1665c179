// The scripted tutorials. While isOn, the player's own touches on foods, pans and the
// bin do nothing. Its game-ended handler resets it and clears the pause flag, so the
// kitchen keeps running behind the end panel.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class Tutorial : public Behaviour {
public:
    static Ref<Tutorial> instance;
    static bool isOn;

    void Awake() override;
    void OnDestroy() override;
    void Game_onGameEnded();
    void ClearState();
};

} // namespace fs
