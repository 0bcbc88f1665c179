// The burner's flame under a pan: lit while the pan holds a food on the heat (cooking,
// ready or burnt), out otherwise. It flickers between two flame pictures and breathes in
// height; on a calm screen it burns steady. The ticks keep its clock; the flame is lit and
// shaped only before a frame is drawn. While its pan is empty it sleeps (out, disabled):
// the pan wakes it when a food is thrown in and puts it to sleep when the food leaves.
//
//   auto& flame = panObj.AddComponent<PanFlame>();
//   flame.flame = flameRenderer;  flame.pictureA = ".../flame_a";  flame.pictureB = ".../flame_b";
#pragma once

#include "engine/Behaviour.h"
#include "engine/Renderers.h"

#include <string>

namespace fs {

class Pan;

class PanFlame : public Behaviour {
public:
    // Tallest the flame grows (its height scale at the top of a breath).
    static constexpr float kMaxScale = 1.12f;
    static constexpr float kSwapSeconds = 0.12f;

    Ref<Pan> pan;
    Ref<SpriteRenderer> flame;
    std::string pictureA;
    std::string pictureB;

    bool lit() const { return lit_; }
    void Wake();
    // Puts the flame out and stops following the pan.
    void Sleep();

    void Start() override;
    void Update() override;
    void OnDraw() override;

private:
    float time_ = 0;
    bool lit_ = false;
    bool shownLit_ = false; // what the flame's active flag says
};

} // namespace fs
