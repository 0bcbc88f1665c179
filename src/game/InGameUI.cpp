/*
 * Turns the pause buttons, the back key and a lost focus into one state: the pause panel shown
 * together with Game::gameplayPaused set. Update calls the same methods as the buttons, so their
 * guards hold for the keys too.
 */
#include "game/InGameUI.h"

#include "engine/Input.h"
#include "game/EndGameUI.h"
#include "game/Game.h"
#include "game/TapToDeselect.h"
#include "helpchef/CookHelpScreen.h"
#include "tutorial/Tutorial.h"

namespace fs {

void InGameUI::PauseGamePressed() {
    // The tutorial and the helper chef's screen use the same pause flag; resuming from a panel
    // opened over them would clear it.
    if (CookHelpScreen::IsVisible || Tutorial::isOn) return;
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(true);
    Game::gameplayPaused = true;
}

void InGameUI::ResumeGame() {
    if (Tutorial::isOn) return;
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(false);
    Game::gameplayPaused = false;
}

void InGameUI::QuitToMenuPressed() {
    if (GameObject* panel = gamePausedPanelObj.get()) panel->SetActive(false);
    // The flag is cleared before the game ends, so the pause does not carry over into the next
    // game.
    Game::gameplayPaused = false;
    Game::GameEnded();
    Game::GoToMenu();
}

bool InGameUI::PanelShown() const {
    const GameObject* panel = gamePausedPanelObj.get();
    return panel && panel->activeInHierarchy();
}

bool InGameUI::Covered() const {
    if (Game::gameplayPaused) return true;
    const Game* game = Game::instance.get();
    const EndGameUI* end = game ? game->endGameUIPanel.get() : nullptr;
    return end && end->gameObject().activeInHierarchy();
}

void InGameUI::Update() {
    if (Input::backKeyDown()) {
        // The panel is tested before Covered, which is also true during an ordinary pause; the
        // other way round, the back key could not resume.
        if (PanelShown()) {
            Input::UseBackKey();
            ResumeGame();
        } else if (!Covered()) {
            Input::UseBackKey();
            // A food still selected is put down first; the next press pauses.
            if (!TapToDeselect::ClearSelection()) PauseGamePressed();
        }
    }
    // If the back key has just paused the game, the panel is already shown and this does nothing.
    if (Input::focusLost() && !PanelShown() && !Covered()) PauseGamePressed();
}

} // namespace fs
