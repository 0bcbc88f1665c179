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
    // An empty pan's flame sleeps from the start, which costs nothing here: the frame picks
    // its updaters again after any Start.
    const Pan* p = pan.get();
    if (!p || !p->food) SetBehaviourEnabled(false);
}

void PanFlame::Wake() {
    if (!enabled()) SetBehaviourEnabled(true);
}

void PanFlame::Sleep() {
    lit_ = false;
    if (SpriteRenderer* s = flame.get(); s && shownLit_) s->gameObject().SetActive(false);
    shownLit_ = false;
    SetBehaviourEnabled(false);
}

void PanFlame::Update() {
    if (!flame) return;
    lit_ = OnTheHeat(pan.get());
    if (!lit_) return;
    // The clock runs on a calm screen too (which shows the flame still), so the tick needs no
    // look at the switch. 60 s holds a whole number of both waves (2.3 and 5.9 a second) and
    // of picture swaps, so the wrap shows no jump; below it the remainder is the sum itself:
    // the same clock, bit for bit, for less.
    const float t = time_ + gameObject().world().deltaTime();
    time_ = t < 60.0f ? t : std::fmod(t, 60.0f);
}

void PanFlame::OnDraw() {
    SpriteRenderer* s = flame.get();
    if (!s) return;
    if (lit_ != shownLit_) {
        shownLit_ = lit_;
        s->gameObject().SetActive(lit_);
    }
    if (!lit_) return;
    Transform& t = s->gameObject().transform;
    if (ReducedMotion::On()) {
        s->sprite = pictureA;
        t.localScale = {1, 1, 1};
        return;
    }
    const bool second = static_cast<int>(time_ / kSwapSeconds) % 2 == 1;
    const std::string& picture = second && !pictureB.empty() ? pictureB : pictureA;
    if (s->sprite != picture) s->sprite = picture;
    // Two breaths of unrelated speeds, so the flicker never looks like a metronome.
    const float h = 1.0f + 0.07f * std::sin(2 * kPi * 2.3f * time_) +
                    0.05f * std::sin(2 * kPi * 5.9f * time_ + 1.0f);
    t.localScale = {1, h, 1};
}

} // namespace fs
