// Lights the rating stars together while the pointer is on the rating control.
//
//   auto& s = panel.AddComponent<StarScript>();
//   s.stars = {star1, star2, star3};
//   hover.onEnter.Add(Delegate<>::Bind<&StarScript::OnMouseOverStart>(&s));
//   hover.onExit.Add(Delegate<>::Bind<&StarScript::OnMouseOverEnd>(&s));
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <vector>

namespace fs {

class StarScript : public Behaviour {
public:
    std::vector<Ref<UIImage>> stars;             // scene setting
    Color pressedColor{1.0f, 0.78f, 0.2f, 1.0f}; // scene setting
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};   // scene setting

    void OnMouseOverStart() { Paint(pressedColor); }
    void OnMouseOverEnd() { Paint(normalColor); }

private:
    void Paint(Color color);
};

} // namespace fs
