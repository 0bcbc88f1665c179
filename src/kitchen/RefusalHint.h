// The short hint a player sees where a throw was refused ("Fry it first", "This pan is
// taken"...): it listens to the pantry's refusals, shows the translated text in its bubble
// above the drop point (where the pointer let go: the end of a drag, the target of a tap),
// whole inside the window, for a moment, and fades it out. Nothing here decides a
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
    Vector2 offset{0, 0.85f};           // from the drop point: the bubble's tail just above it
    Vector2 fieldHalfSize{13.0f, 7.0f}; // where no window tells its visible part
    Vector2 bubbleSize{4.2f, 0.8f};
    float margin = 0.1f;    // kept free between the bubble and the window's edge
    float textSize = 0.32f; // made smaller where a language's words would overflow
    float textWidth = 3.6f; // room for the words beside the bubble's mark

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
    // The part of the world the window shows, as its lower left and upper right corners.
    void VisibleWorld(Vector2& low, Vector2& high) const;
    void SetAlpha(float a);
    void Hide();
    void ShowNameLabel(bool on);
    float timeLeft_ = 0;
    bool nameHidden_ = false;
};

} // namespace fs
