#include "kitchen/Puffs.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kStillAge = 0.35f; // the calm puff rests where a flowing one is fullest
} // namespace

void Puffs::Tick(float dt, Mode mode) {
    const bool changed = mode != mode_ || !placed_;
    mode_ = mode;
    placed_ = true;
    if (mode == Mode::Off) {
        if (changed)
            for (auto& p : puffs)
                if (SpriteRenderer* s = p.get()) s->gameObject().SetActive(false);
        return;
    }
    if (mode == Mode::Still) {
        if (!changed) return;
        for (std::size_t i = 0; i < puffs.size(); ++i)
            if (SpriteRenderer* s = puffs[i].get()) s->gameObject().SetActive(i == 0);
        Place(0, kStillAge);
        return;
    }
    time_ = std::fmod(time_ + dt, lifetime * 64.0f); // bounded, and a whole number of lives
    const float n = static_cast<float>(std::max<std::size_t>(puffs.size(), 1));
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        if (SpriteRenderer* s = puffs[i].get(); s && changed) s->gameObject().SetActive(true);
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
