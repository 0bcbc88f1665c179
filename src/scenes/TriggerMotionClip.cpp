/*
 * Plays a pop or a wobble on the target: Tick turns the time since the trigger into a progress u
 * from 0 to 1 and computes the scale or rotation from it. A trigger that arrives mid-motion starts
 * it again from the beginning.
 */
#include "scenes/TriggerMotionClip.h"

#include "game/ReducedMotion.h"

#include <algorithm>
#include <cmath>

namespace fs {

// The floor of 0.01 seconds keeps the division by seconds_ in Tick finite.
TriggerMotionClip::TriggerMotionClip(std::string trigger, Ref<GameObject> target, Motion motion,
                                     float amount, float seconds)
    : trigger_(std::move(trigger)), target_(std::move(target)), motion_(motion), amount_(amount),
      seconds_(std::max(seconds, 0.01f)) {
}

std::unique_ptr<AnimationClip> TriggerMotionClip::Clone() const {
    return std::make_unique<TriggerMotionClip>(*this);
}

void TriggerMotionClip::Tick(Animator& animator, float dt) {
    if (animator.ConsumeTrigger(trigger_)) {
        elapsed_ = 0;
        playing_ = true;
    }
    GameObject* target = target_.get();
    if (!playing_ || !target) return Rest(); // until a trigger is set

    // A calm screen never swings: the wobble is dropped, its pose left at rest.
    if (motion_ == Motion::Wobble && ReducedMotion::On()) {
        playing_ = false;
        target->transform.localRotation = 0;
        return;
    }
    elapsed_ += dt;
    const float u = std::min(1.0f, elapsed_ / seconds_);
    constexpr float kPi = 3.14159265f;
    if (motion_ == Motion::Pop) {
        // Eases past 1 a little and settles back.
        const float overshoot = 0.15f * std::sin(kPi * u);
        // With amount_ 0.5 and u 0.5 this is 0.5 + 0.25 + 0.075 = 0.825.
        const float s = amount_ + (1.0f - amount_) * u + overshoot * (1.0f - u);
        target->transform.localScale = {s, s, 1};
    } else {
        // Three full swings that shrink in a straight line: with amount_ 10 and u 0.25 the angle
        // is -7.5.
        target->transform.localRotation = amount_ * std::sin(3 * 2 * kPi * u) * (1.0f - u);
    }
    if (u >= 1.0f) {
        playing_ = false;
        if (motion_ == Motion::Pop)
            target->transform.localScale = {1, 1, 1};
        else
            target->transform.localRotation = 0;
    }
}

} // namespace fs
