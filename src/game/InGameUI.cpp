/*
 * Opens and closes the pause panel together with its hold on play, and answers the back key and
 * lost focus once per Update. The back key goes to the uppermost layer first: the quit question,
 * then the pause panel, then the game itself.
 */
#include "game/InGameUI.h"

#include "engine/Input.h"
#include "game/EndGameUI.h"
#include "game/Game.h"
#include "game/TapToDeselect.h"
#include "play/PlayGate.h"

namespace fs {

void InGameUI::PauseGamePressed() {
    // Refused before anything is shown, so the panel never opens without its hold.
    if (PlayGate::HelperScreenUp() || PlayGate::Scripted()) return;
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(true);
    PlayGate::HoldPlay(PlayHolder::PausePanel);
}

void InGameUI::ResumeGame() {
    if (PlayGate::Scripted()) return;
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(false);
    PlayGate::ReleasePlay(PlayHolder::PausePanel);
}

void InGameUI::AskToQuit() {
    if (!PanelShown()) return;
    if (GameObject* q = quitQuestionObj.get()) q->SetActive(true);
}

void InGameUI::CancelQuit() {
    if (GameObject* q = quitQuestionObj.get()) q->SetActive(false);
}

void InGameUI::QuitToMenuPressed() {
    CancelQuit();
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(false);
    // Only the pause panel's own hold is released; GameEnded then takes and releases its own.
    PlayGate::ReleasePlay(PlayHolder::PausePanel);
    // An abandoned game still ends in full, with onGameEnded raised; GoToMenu then hides the end
    // panel this opens.
    Game::GameEnded();
    Game::GoToMenu();
}

bool InGameUI::PanelShown() const {
    const GameObject* panel = gamePausedPanelObj.get();
    return panel && panel->activeInHierarchy();
}

bool InGameUI::QuestionShown() const {
    const GameObject* q = quitQuestionObj.get();
    return q && q->activeInHierarchy();
}

bool InGameUI::Covered() const {
    if (PlayGate::Paused()) return true;
    const Game* game = Game::instance.get();
    const EndGameUI* end = game ? game->endGameUIPanel.get() : nullptr;
    return end && end->gameObject().activeInHierarchy();
}

void InGameUI::Update() {
    // A question left open when the pause panel went by another way must not greet the
    // next pause.
    if (!PanelShown()) CancelQuit();
    if (Input::backKeyDown()) {
        // Asked first, because the pause panel is still shown beneath the question.
        if (QuestionShown()) {
            Input::UseBackKey();
            CancelQuit(); // one step back: to the pause panel
        } else if (PanelShown()) {
            Input::UseBackKey();
            ResumeGame();
        } else if (!Covered()) {
            Input::UseBackKey();
            // A food still selected is put down first; the next press pauses.
            if (!TapToDeselect::ClearSelection()) PauseGamePressed();
        }
    }
    // Runs after the back key, so a panel just opened by it is not opened twice.
    if (Input::focusLost() && !PanelShown() && !Covered()) PauseGamePressed();
}

} // namespace fs
