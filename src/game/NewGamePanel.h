// The mode choice panel: classic, relaxed, adventure, or back to the menu.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class NewGamePanel : public Behaviour {
public:
    Ref<GameObject> mainMenuObject;
    Ref<GameObject> gameRootObject;

    void PressClassic();
    void PressRelaxed();
    void PressAdventure();
    void PressBack();
    void Update() override;

private:
    void ShowGame();
};

} // namespace fs
