/*
 * Steps a linear share towards 0 or 1 as the parameter says, and places the target at its home
 * plus the eased part of the offset.
 */
#include "scenes/SlidePoseClip.h"

#include "game/ReducedMotion.h"

#include <algorithm>

namespace fs {

SlidePoseClip::SlidePoseClip(std::string parameter, Ref<GameObject> target, Vector2 offset,
                             float seconds)
    : parameter_(std::move(parameter)), target_(std::move(target)), offset_(offset),
      seconds_(std::max(seconds, 0.01f)) {
}

std::unique_ptr<AnimationClip> SlidePoseClip::Clone() const {
    return std::make_unique<SlidePoseClip>(*this);
}

void SlidePoseClip::Tick(Animator& animator, float dt) {
    GameObject* t = target_.get();
    if (!t) return Rest();
    if (!homeTaken_) {
        // Taken on the first tick that finds the target, which must still be at rest then, or
        // every later pose is off.
        home_ = t->transform.localPosition;
        homeTaken_ = true;
    }
    const float goal = watch_.Get(animator, parameter_) ? 1.0f : 0.0f;
    // Exact comparison works because the min and max below end on the goal itself.
    if (share_ == goal) return Rest(); // until the parameter may have changed
    const float step = ReducedMotion::On() ? 1.0f : dt / seconds_;
    share_ = share_ < goal ? std::min(goal, share_ + step) : std::max(goal, share_ - step);
    const float e = share_ * share_ * (3 - 2 * share_); // eases in and out
    t->transform.localPosition = {home_.x + offset_.x * e, home_.y + offset_.y * e, home_.z};
}

} // namespace fs
