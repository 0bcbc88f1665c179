#include "scenes/BoolPoseClip.h"

#include <algorithm>

namespace fs {

BoolPoseClip::BoolPoseClip(std::string parameter, Ref<GameObject> target, float onScale,
                           Ref<SpriteRenderer> sprite, std::string offSprite, std::string onSprite)
    : parameter_(std::move(parameter)), target_(std::move(target)), onScale_(onScale),
      sprite_(std::move(sprite)), offSprite_(std::move(offSprite)), onSprite_(std::move(onSprite)) {
    // Both poses' pictures are made ahead, not on the frame the pose first changes.
    if (SpriteRenderer* s = sprite_.get())
        for (const std::string* p : {&offSprite_, &onSprite_})
            if (!p->empty() && *p != s->sprite &&
                std::find(s->alsoShows.begin(), s->alsoShows.end(), *p) == s->alsoShows.end())
                s->alsoShows.push_back(*p);
}

std::unique_ptr<AnimationClip> BoolPoseClip::Clone() const {
    return std::make_unique<BoolPoseClip>(*this);
}

void BoolPoseClip::Tick(Animator& animator, float dt) {
    const bool on = watch_.Get(animator, parameter_);
    if (SpriteRenderer* s = sprite_.get(); s && !onSprite_.empty()) {
        const std::string& face = on ? onSprite_ : offSprite_;
        if (s->sprite != face) s->sprite = face;
    }
    const float goal = on ? onScale_ : 1.0f;
    // Nobody else shows another face on the pose's sprite, so at its goal the pose stays put
    // until the parameter may have changed.
    if (scale_ == goal) return Rest();
    const float step = 4.0f * dt; // a quarter of a second from one pose to the other
    scale_ = scale_ < goal ? std::min(goal, scale_ + step) : std::max(goal, scale_ - step);
    if (GameObject* t = target_.get()) t->transform.localScale = {scale_, scale_, 1};
}

} // namespace fs
