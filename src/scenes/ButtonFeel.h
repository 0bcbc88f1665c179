// How a button answers the pointer before it is clicked: a brighter face while the mouse
// rests on it, a pushed-in face (and its label a little lower) while it is held. Only the
// picture and the label's place change, never a size, so every face is drawn at one size.
//
//   auto& feel = button.AddComponent<ButtonFeel>();
//   feel.image = img;  feel.label = labelObj;
//   feel.hoverSprite = "Sprites/UI/button_hover";  feel.pressedSprite =
//   "Sprites/UI/button_pressed";
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <string>

namespace fs {

class ButtonFeel : public Behaviour {
public:
    enum class Look { Normal, Hover, Pressed };

    Ref<UIImage> image;
    Ref<GameObject> label;
    // Faces by state; an empty one falls back to the normal face with a tint.
    std::string hoverSprite;
    std::string pressedSprite;
    float labelPush = 5; // canvas units the label sinks while held

    Look look() const { return look_; }

    void Start() override;
    void Update() override;

private:
    void Apply(Look look);

    Look look_ = Look::Normal;
    std::string normalSprite_;
    Color normalColor_;
    Vector3 labelHome_;
};

} // namespace fs
