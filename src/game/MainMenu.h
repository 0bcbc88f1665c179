// The main menu: new game, scores, exit. The back key quits from here, but only while no
// screen of the menu (the mode panel, the scores screen) lies over it.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class MainMenu : public Behaviour {
public:
    Ref<GameObject> newGamePanelObj;
    Ref<GameObject> scoresPanelObj;

    void PressNewGame();
    void PressScores();
    void PressExit();
    // Rating and more apps belong to the social kit.
    void PressRate() {}
    void PressMoreApps() {}
    void Update() override;

private:
    bool IsTopmost() const;
};

} // namespace fs
