// The short hint a player sees near a food whose throw the kitchen refused ("Fry it first",
// "This pan is taken"...): it listens to the pantry's refusals, shows the translated text in
// its bubble above the food's home for a moment, and fades it out. Nothing here decides a
// refusal; the throw rules do, and the log keeps its lines as well. While the hint is up over
// the selected food, it stands in for the food's name label, which comes back after.
//
//   auto& hint = obj.AddComponent<RefusalHint>();
//   hint.pantry = pantry;  hint.bubble = bubbleObj;  hint.text = bubbleText;
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"
#include "kitchen/RefusalReason.h"

#include <string>

namespace fs {

class Food;
class Pantry;

class RefusalHint : public Behaviour {
public:
    // Scene settings.
    Ref<Pantry> pantry;
    Ref<GameObject> bubble; // shown while a hint is up; moved next to the food
    Ref<TextMesh> text;
    Ref<SpriteRenderer> background;
    float showTime = 1.5f; // seconds of game ticks
    float fadeTime = 0.25f;
    Vector2 offset{0, 1.75f}; // from the food's home: above the name label of a selected food
    Vector2 fieldHalfSize{13.0f, 7.0f};
    Vector2 bubbleSize{4.2f, 0.8f};

    // The language key of a reason's hint.
    static std::string KeyOf(RefusalReason reason);

    void Show(Food* food, RefusalReason reason);
    bool Showing() const { return timeLeft_ > 0; }
    float timeLeft() const { return timeLeft_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetAlpha(float a);
    void Hide();
    void ShowNameLabel(bool on);
    float timeLeft_ = 0;
    bool nameHidden_ = false;
};

} // namespace fs
