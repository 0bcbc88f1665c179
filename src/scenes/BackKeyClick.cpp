/*
 * Clicks the button on a back key press, claiming the key before the click runs.
 */
#include "scenes/BackKeyClick.h"

#include "engine/Input.h"

namespace fs {

void BackKeyClick::Update() {
    UIButton* b = button.get();
    if (!b || !b->isActiveAndEnabled() || !b->interactable || !Input::backKeyDown()) return;
    Input::UseBackKey();
    b->Press();
}

} // namespace fs
