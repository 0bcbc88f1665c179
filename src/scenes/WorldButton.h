// A press on a kitchen object as a button's click, for objects whose behaviour has no press
// of its own (the helper chef). Put it on the object that carries the collider; the press
// goes nowhere while the collider is off.
//
//   auto& press = figure.AddComponent<WorldButton>();
//   press.onClick.Add(Delegate<>::Bind<&CookHelp::CookPressed>(&help));
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace fs {

class WorldButton : public Behaviour {
public:
    Event<> onClick;

    void OnPointerDown() override { onClick.Raise(); }
};

} // namespace fs
