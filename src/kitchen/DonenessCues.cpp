#include "kitchen/DonenessCues.h"

#include "engine/World.h"
#include "game/ReducedMotion.h"
#include "kitchen/Food.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
constexpr float kPi = 3.14159265f;

void SetShown(const Ref<SpriteRenderer>& r, bool on) {
    if (SpriteRenderer* s = r.get(); s && s->gameObject().activeSelf() != on)
        s->gameObject().SetActive(on);
}
} // namespace

Doneness DonenessCues::Of(const Food& f) {
    switch (f.state) {
    case FoodState::PANTRY:
    case FoodState::THROW_TO_PAN:
        return Doneness::Raw;
    case FoodState::COOKING:
        return Doneness::Cooking;
    case FoodState::COOKED_READY:
        return f.cookTime > 0 && f.burnCurrTimer >= kBurningFrom * f.cookTime ? Doneness::Burning
                                                                              : Doneness::Ready;
    case FoodState::BURNT:
        return Doneness::Burnt;
    case FoodState::THROW_TO_PLATE:
    case FoodState::PLATE:
    case FoodState::THROW_TO_BIN:
        break;
    }
    return Doneness::Served;
}

void DonenessCues::Start() {
    stage_ = food ? Of(*food) : Doneness::Raw;
    // A new food waits on its shelf with every cue put away: asleep from the start, which
    // costs nothing here, as the frame picks its updaters again after any Start.
    if (stage_ == Doneness::Raw || stage_ == Doneness::Served) {
        // What the update of this frame would have done: settle, with the gleam's clock one
        // tick on (the clock counts every tick that is not settled, this first one too).
        time_ = gameObject().world().deltaTime();
        settled_ = true;
        SetBehaviourEnabled(false);
    }
}

void DonenessCues::Wake() {
    if (!enabled()) SetBehaviourEnabled(true);
}

void DonenessCues::Sleep() {
    for (const Ref<SpriteRenderer>* r : {&sheen, &charMarks, &readyRing, &readyStar})
        SetShown(*r, false);
    steam.Show(false);
    smoke.Show(false);
    SetBehaviourEnabled(false);
}

void DonenessCues::Update() {
    const Food* f = food.get();
    if (!f) return;
    const Doneness now = Of(*f);
    // Most foods wait on a shelf or lie on a plate: once their cues are put away, they cost
    // nothing a tick (no store read either), which keeps headless runs fast. Settled means
    // quiet, so the same stage is still a quiet one.
    if (settled_ && now == stage_) return;
    Follow(now);
}

void DonenessCues::Follow(Doneness now) {
    const bool quiet = now == Doneness::Raw || now == Doneness::Served;
    const float dt = gameObject().world().deltaTime();
    if (now != stage_) {
        // The flash marks the turn from cooking to ready, once in a food's life.
        if (now == Doneness::Ready && stage_ == Doneness::Cooking && readyCues_ == 0) {
            ++readyCues_;
            flashTime_ = 0;
        }
        stage_ = now;
        if (now != Doneness::Ready) flashTime_ = -1;
    }
    if (flashTime_ >= 0 && flashTime_ < kReadyFlashSeconds) {
        flashShown_ = flashTime_;
        flashTime_ += dt;
    } else {
        flashTime_ = flashShown_ = -1;
    }

    steam.Tick(dt, now == Doneness::Cooking || now == Doneness::Ready);
    smoke.Tick(dt, now == Doneness::Burning || now == Doneness::Burnt);
    settled_ = quiet && !flashing();
    // A served food never cooks again. It became one in this tick, with its looks changed,
    // so the frame picks its updaters again anyway.
    if (settled_ && now == Doneness::Served) Sleep();

    // The gleam's breath; below the bound the remainder is the sum itself.
    const float t = time_ + dt;
    time_ = t < 60.0f ? t : std::fmod(t, 60.0f);
}

void DonenessCues::OnDraw() {
    SetShown(sheen, stage_ == Doneness::Ready);
    SetShown(charMarks, stage_ == Doneness::Burnt);
    const bool calm = ReducedMotion::On();
    Flash(calm);
    steam.Show(calm);
    smoke.Show(calm);
    // The gleam breathes a little; a calm screen keeps it steady.
    if (SpriteRenderer* s = sheen.get(); s && stage_ == Doneness::Ready)
        s->color.a = calm ? 0.9f : 0.75f + 0.25f * std::sin(2 * kPi * time_ / 1.4f);
}

void DonenessCues::Flash(bool calm) {
    const bool on = flashShown_ >= 0;
    SetShown(readyRing, on);
    SetShown(readyStar, on);
    if (!on) return;
    const float u = flashShown_ / kReadyFlashSeconds;
    // A calm screen shows the same ring and star for the same time, without the growth.
    const float ring = calm ? 1.0f : 0.8f + (kRingScale - 0.8f) * u;
    const float star =
        calm ? 1.0f : std::min(1.2f, 0.4f + 2.4f * u) - 0.2f * std::max(0.0f, u - 0.5f);
    if (SpriteRenderer* s = readyRing.get()) {
        s->gameObject().transform.localScale = {ring, ring, 1};
        s->color.a = calm ? 1.0f : 1.0f - u * u;
    }
    if (SpriteRenderer* s = readyStar.get()) {
        s->gameObject().transform.localScale = {star, star, 1};
        s->color.a = calm ? 1.0f : 1.0f - u * u * u;
    }
}

} // namespace fs
