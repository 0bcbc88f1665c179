#include "kitchen/PanFlame.h"

#include "engine/World.h"
#include "game/ReducedMotion.h"
#include "kitchen/Food.h"
#include "kitchen/Pan.h"

#include <cmath>

namespace fs {

namespace {
constexpr float kPi = 3.14159265f;

bool OnTheHeat(const Pan* pan) {
    const Food* f = pan ? pan->food.get() : nullptr;
    if (!f) return false;
    return f->state == FoodState::COOKING || f->state == FoodState::COOKED_READY ||
           f->state == FoodState::BURNT;
}
} // namespace

void PanFlame::Start() {
    if (SpriteRenderer* s = flame.get()) s->gameObject().SetActive(false);
}

void PanFlame::Update() {
    SpriteRenderer* s = flame.get();
    if (!s) return;
    const bool on = OnTheHeat(pan.get());
    if (on != lit_) {
        lit_ = on;
        s->gameObject().SetActive(on);
    }
    if (!on) return;
    Transform& t = s->gameObject().transform;
    if (ReducedMotion::On()) {
        s->sprite = pictureA;
        t.localScale = {1, 1, 1};
        return;
    }
    time_ = std::fmod(time_ + gameObject().world().deltaTime(), 60.0f);
    const bool second = static_cast<int>(time_ / kSwapSeconds) % 2 == 1;
    s->sprite = second && !pictureB.empty() ? pictureB : pictureA;
    // Two breaths of unrelated speeds, so the flicker never looks like a metronome.
    const float h = 1.0f + 0.07f * std::sin(2 * kPi * 2.3f * time_) +
                    0.05f * std::sin(2 * kPi * 5.9f * time_ + 1.0f);
    t.localScale = {1, h, 1};
}

} // namespace fs
