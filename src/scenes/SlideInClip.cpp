/*
 * Moves one linear progress value towards a goal on each tick and places the target by an eased
 * copy of it; the show parameter takes precedence over a peek.
 */
#include "scenes/SlideInClip.h"

#include <algorithm>

namespace fs {

SlideInClip::SlideInClip(Settings settings) : s_(std::move(settings)) {
    // Tick divides by this, so zero or a negative time becomes a very quick slide.
    s_.seconds = std::max(s_.seconds, 0.01f);
}

std::unique_ptr<AnimationClip> SlideInClip::Clone() const {
    return std::make_unique<SlideInClip>(*this);
}

void SlideInClip::Tick(Animator& animator, float dt) {
    const bool shown = watch_.Get(animator, s_.showParameter);
    if (animator.ConsumeTrigger(s_.peekTrigger)) peekLeft_ = s_.peekSeconds;
    peekLeft_ = std::max(0.0f, peekLeft_ - dt);
    const float goal = shown ? 1.0f : (peekLeft_ > 0 ? s_.peekFraction : 0.0f);
    const float step = dt / s_.seconds;
    in_ = in_ < goal ? std::min(goal, in_ + step) : std::max(goal, in_ - step);
    // Only a chef that is really there can be pressed, never one peeking in.
    if (BoxCollider2D* box = s_.pressArea.get()) box->enabled = shown;
    GameObject* target = s_.target.get();
    if (!target) return;
    // Smoothstep: a peek to 0.4 gives 0.16 * 2.2 = 0.352, so the figure comes about 35% of the
    // way.
    const float eased = in_ * in_ * (3 - 2 * in_);
    const Vector2 at = s_.hiddenAt + (s_.shownAt - s_.hiddenAt) * eased;
    target->transform.localPosition = {at.x, at.y, target->transform.localPosition.z};
    target->SetActive(in_ > 0);
}

} // namespace fs
