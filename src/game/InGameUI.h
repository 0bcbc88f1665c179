// The in-game interface: the pause button and the pause panel with resume and quit.
// Quit throws the running game away, so it asks once first ("Leave this game?"): the
// scene binds the pause panel's quit to AskToQuit, the question's leave to
// QuitToMenuPressed and its stay (and the back key while it is up) to CancelQuit.
// While a game is shown it also answers the back key (pause, or resume on the pause
// panel; a food left selected is put down by the first press, TapToDeselect) and pauses the game
// when the window loses the focus or is minimised, as the pause button would; the game then waits
// on the pause panel for the player.
//
//   auto& ui = inGameObj.AddComponent<InGameUI>();
//   ui.gamePausedPanelObj = pausePanel;
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class InGameUI : public Behaviour {
public:
    Ref<GameObject> gamePausedPanelObj;
    Ref<GameObject> quitQuestionObj; // over the pause panel

    void PauseGamePressed();
    void ResumeGame();
    void AskToQuit();
    void CancelQuit();
    void QuitToMenuPressed();
    void Update() override;

private:
    bool PanelShown() const;
    bool QuestionShown() const;
    // Another screen (the shop, the helper chef's, the end panel) already holds the game;
    // the pause button lies under it, so neither the back key nor a lost focus opens the
    // pause panel over it.
    bool Covered() const;
};

} // namespace fs
