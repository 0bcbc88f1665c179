#include "scenes/ButtonFeel.h"

#include "engine/Input.h"

namespace fs {

void ButtonFeel::Start() {
    if (GameObject* l = label.get()) labelHome_ = l->transform.localPosition;
}

void ButtonFeel::Update() {
    // Nearly every tick the pointer is on no button of ours: the normal look, found without
    // looking the button up.
    const UIButton* pressed = Input::pressedButton();
    const UIButton* hovered = Input::hoveredButton();
    const GameObject* self = &gameObject();
    if ((!pressed || &pressed->gameObject() != self) &&
        (!hovered || &hovered->gameObject() != self)) {
        if (look_ != Look::Normal) Apply(Look::Normal);
        return;
    }
    auto* button = gameObject().GetComponent<UIButton>();
    Look next = Look::Normal;
    // A button that cannot be pressed keeps whatever look its screen gave it.
    if (button && button->interactable && button->isActiveAndEnabled()) {
        if (Input::pressedButton() == button)
            next = Look::Pressed;
        else if (Input::hoveredButton() == button)
            next = Look::Hover;
    }
    if (next != look_) Apply(next);
}

void ButtonFeel::Apply(Look look) {
    UIImage* img = image.get();
    // The screen may tint a button or swap its picture itself (the sound switch): both are
    // taken as they are when the button leaves its normal look and given back on return.
    if (img && look_ == Look::Normal) {
        normalColor_ = img->color;
        normalSprite_ = img->sprite;
    }
    look_ = look;
    if (img) {
        const std::string& face = look == Look::Hover     ? hoverSprite
                                  : look == Look::Pressed ? pressedSprite
                                                          : normalSprite_;
        const bool ownFace = look != Look::Normal && !face.empty();
        // Without faces of its own the picture is left to the screen (the sound switch
        // swaps it on the click, while the button is still held).
        if (!hoverSprite.empty() || !pressedSprite.empty())
            img->sprite = ownFace ? face : normalSprite_;
        Color c = normalColor_;
        if (!ownFace) {
            const float k = look == Look::Pressed ? 0.82f : look == Look::Hover ? 0.92f : 1.0f;
            c.r *= k;
            c.g *= k;
            c.b *= k;
        }
        img->color = c;
    }
    if (GameObject* l = label.get()) {
        Vector3 p = labelHome_;
        if (look == Look::Pressed) p.y -= labelPush;
        l->transform.localPosition = p;
    }
}

} // namespace fs
