#include "game/MainMenu.h"

#include "engine/Input.h"
#include "engine/Platform.h"

namespace fs {

void MainMenu::PressNewGame() {
    if (GameObject* o = newGamePanelObj.get()) o->SetActive(true);
}

// A desktop has no platform leaderboard screen; the button shows nothing.
void MainMenu::PressScores() {
}

void MainMenu::PressExit() {
    Platform::Quit();
}

void MainMenu::Update() {
    if (Input::backKeyDown()) Platform::Quit();
}

} // namespace fs
