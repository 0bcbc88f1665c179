// The back key presses a screen's back button: while this behaviour's object is shown, a
// back key press clicks the button and goes no further (the menu beneath never sees it).
//
//   auto& back = screen.AddComponent<BackKeyButton>();
//   back.button = backButton;
#pragma once

#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/UI.h"

namespace fs {

class BackKeyButton : public Behaviour {
public:
    Ref<UIButton> button;

    void Update() override {
        UIButton* b = button.get();
        if (!b || !b->isActiveAndEnabled() || !b->interactable || !Input::backKeyDown()) return;
        Input::UseBackKey();
        b->Press();
    }
};

} // namespace fs
