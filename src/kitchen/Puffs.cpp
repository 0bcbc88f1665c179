#include "kitchen/Puffs.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kStillAge = 0.35f; // the calm puff rests where a flowing one is fullest
} // namespace

void Puffs::Tick(float dt, bool on) {
    on_ = on;
    if (!on) return;
    // Bounded, and a whole number of lives. Below the bound the remainder is the sum itself,
    // so it is only worked out past it: the same time, bit for bit, for less.
    const float t = time_ + dt;
    const float bound = lifetime * 64.0f;
    time_ = t < bound ? t : std::fmod(t, bound);
}

void Puffs::Show(bool calm) {
    const Mode mode = !on_ ? Mode::Off : calm ? Mode::Still : Mode::Flowing;
    const bool changed = mode != shownMode_ || !shown_;
    shownMode_ = mode;
    shown_ = true;
    if (changed)
        for (std::size_t i = 0; i < puffs.size(); ++i)
            if (SpriteRenderer* s = puffs[i].get())
                s->gameObject().SetActive(mode == Mode::Flowing || (mode == Mode::Still && i == 0));
    if (mode == Mode::Still) {
        if (changed) Place(0, kStillAge);
        return;
    }
    if (mode != Mode::Flowing) return;
    const float n = static_cast<float>(std::max<std::size_t>(puffs.size(), 1));
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const float age = time_ / lifetime + static_cast<float>(i) / n;
        Place(i, age - std::floor(age));
    }
}

void Puffs::Place(std::size_t i, float u) {
    SpriteRenderer* s = i < puffs.size() ? puffs[i].get() : nullptr;
    if (!s) return;
    const float fi = static_cast<float>(i);
    // Starts spread along a row, alternately left and right of the middle.
    const float lane = (static_cast<float>(i % 3) - 1.0f) * spread * 0.5f;
    const float x = lane + sway * std::sin(2 * kPi * (u * 0.9f + fi * 0.37f));
    Transform& t = s->gameObject().transform;
    t.localPosition = {x, rise * u, 0};
    const float k = startScale + (1.0f - startScale) * u;
    t.localScale = {k, k, 1};
    s->color.a = peakAlpha * std::sin(kPi * u);
}

} // namespace fs
