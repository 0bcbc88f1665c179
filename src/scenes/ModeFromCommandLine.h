// Starts the game of the mode asked on the command line, as a player would: it opens
// the mode choice panel and presses the mode's button, once the scene has set itself up.
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace fs {

class MainMenu;
class NewGamePanel;

class ModeFromCommandLine : public Behaviour {
public:
    std::string mode;
    double delay = 0.5;
    Ref<GameObject> newGamePanelObj;
    Ref<NewGamePanel> panel;

    void Start() override;

private:
    void Press();
};

} // namespace fs
