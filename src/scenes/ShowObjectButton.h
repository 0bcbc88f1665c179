// A button that opens a screen: its click activates the target object. For screens that
// have no operation of their own to open them (the scores screen from the main menu).
//
//   auto& open = button.gameObject().AddComponent<ShowObjectButton>();
//   open.target = scoresScreen;
//   button.onClick.Add(Delegate<>::Bind<&ShowObjectButton::Press>(&open));
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class ShowObjectButton : public Behaviour {
public:
    Ref<GameObject> target;

    void Press() {
        if (GameObject* o = target.get()) o->SetActive(true);
    }
};

} // namespace fs
