// The back key as a click on a screen's own back button, for screens whose behaviour has no
// back-key handling of its own (the scores screen, the name entry). Put it on the screen object: it
// acts only while the screen is shown, and it uses up the key, so the screen beneath (the main
// menu) does not take the same press.
//
//   auto& back = scoresScreen.AddComponent<BackKeyClick>();
//   back.button = backButton;
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace fs {

class BackKeyClick : public Behaviour {
public:
    Ref<UIButton> button;

    void Update() override;
};

} // namespace fs
