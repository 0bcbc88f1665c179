#include "game/MainMenu.h"

#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/SocialService.h"

namespace fs {

void MainMenu::PressNewGame() {
    if (GameObject* o = newGamePanelObj.get()) o->SetActive(true);
}

// The platform's own leaderboard screen; our tables are the scores screen's business.
void MainMenu::PressScores() {
    SocialService& social = SocialService::Current();
    if (social.available()) social.ShowLeaderboard();
}

void MainMenu::PressExit() {
    Platform::Quit();
}

void MainMenu::Update() {
    if (Input::backKeyDown()) Platform::Quit();
}

} // namespace fs
