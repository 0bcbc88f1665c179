// Tells when the pointer comes onto a widget and leaves it again: the mouse over it, or a
// finger held on it. The scene binds the rating stars' light to it.
//
//   auto& hover = control.AddComponent<PointerHover>();   // on an object with a RectWidget
//   hover.onEnter.Add(Delegate<>::Bind<&StarScript::OnMouseOverStart>(&stars));
//   hover.onExit.Add(Delegate<>::Bind<&StarScript::OnMouseOverEnd>(&stars));
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace fs {

class PointerHover : public Behaviour {
public:
    Event<> onEnter;
    Event<> onExit;

    void Update() override;
    // Hidden with the pointer on it counts as leaving, so it never stays lit.
    void OnDisable() override;

private:
    bool over_ = false;
};

} // namespace fs
