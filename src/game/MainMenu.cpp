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

bool MainMenu::IsTopmost() const {
    for (const Ref<GameObject>* screen : {&newGamePanelObj, &scoresPanelObj})
        if (const GameObject* o = screen->get(); o && o->activeInHierarchy()) return false;
    return true;
}

// The mode panel opens over the menu with the menu still active; its back key closes
// only the panel, so the menu leaves the key to whatever screen lies over it.
void MainMenu::Update() {
    if (!Input::backKeyDown() || !IsTopmost()) return;
    Input::UseBackKey();
    Platform::Quit();
}

} // namespace fs
