/*
 * Starts a game in the chosen mode or closes the panel. Each mode first swaps the menu for the
 * game objects, then classic and relaxed set the relaxed flag, and the game starts last so that it
 * begins with the flag in place.
 */
#include "game/NewGamePanel.h"

#include "engine/Input.h"
#include "game/Game.h"
#include "game/Relaxed.h"

namespace fs {

void NewGamePanel::ShowGame() {
    if (auto* o = mainMenuObject.get()) o->SetActive(false);
    gameObject().SetActive(false);
    if (auto* o = gameRootObject.get()) o->SetActive(true);
}

void NewGamePanel::PressClassic() {
    ShowGame();
    if (Relaxed* r = Relaxed::instance.get()) r->SetEnabled(false);
    Game::StartNewGame(false);
}

void NewGamePanel::PressRelaxed() {
    ShowGame();
    if (Relaxed* r = Relaxed::instance.get()) r->SetEnabled(true);
    Game::StartNewGame(false);
}

void NewGamePanel::PressAdventure() {
    ShowGame();
    // The relaxed flag keeps its last value here, since its readers test the adventure flag first.
    Game::StartNewGame(true);
}

void NewGamePanel::PressBack() {
    gameObject().SetActive(false);
}

void NewGamePanel::Update() {
    if (!Input::backKeyDown()) return;
    Input::UseBackKey(); // the menu beneath must not take the same press as its own
    PressBack();
}

} // namespace fs
