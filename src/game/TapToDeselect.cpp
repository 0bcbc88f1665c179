#include "game/TapToDeselect.h"

#include "engine/Input.h"
#include "game/Game.h"
#include "helpchef/CookHelpScreen.h"
#include "tutorial/Tutorial.h"

namespace fs {

bool TapToDeselect::ClearSelection() {
    if (Tutorial::isOn || !Game::GetSelectedFood()) return false;
    Game::FoodSelected(nullptr);
    return true;
}

void TapToDeselect::Update() {
    // Paused or behind the helper chef's screen, the kitchen takes no touch at all.
    if (!Input::pressedNothing() || Game::gameplayPaused || CookHelpScreen::IsVisible) return;
    ClearSelection();
}

} // namespace fs
