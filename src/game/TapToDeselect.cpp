#include "game/TapToDeselect.h"

#include "engine/Input.h"
#include "game/Game.h"
#include "play/PlayGate.h"

namespace fs {

bool TapToDeselect::ClearSelection() {
    if (PlayGate::Scripted() || !Game::GetSelectedFood()) return false;
    Game::FoodSelected(nullptr);
    return true;
}

void TapToDeselect::Update() {
    // Paused or behind the helper chef's screen, the kitchen takes no touch at all.
    if (!Input::pressedNothing() || PlayGate::Paused() || PlayGate::HelperScreenUp()) return;
    ClearSelection();
}

} // namespace fs
