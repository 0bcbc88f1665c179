// Follows a bool parameter by sliding a target between its resting place and an offset from
// it (a drawer front pulled out while "opened"), easing in and out over a few frames. A
// calm screen moves it at once.
//
//   animator.AddClip<SlidePoseClip>("opened", Ref<GameObject>(front), Vector2{0, -0.12f});
#pragma once

#include "engine/Animator.h"
#include "scenes/BoolParameterWatch.h"

#include <string>

namespace fs {

class SlidePoseClip : public AnimationClip {
public:
    SlidePoseClip(std::string parameter, Ref<GameObject> target, Vector2 offset,
                  float seconds = 0.18f);

    std::unique_ptr<AnimationClip> Clone() const override;
    void Tick(Animator& animator, float dt) override;

private:
    BoolParameterWatch watch_;
    std::string parameter_;
    Ref<GameObject> target_;
    Vector2 offset_;
    float seconds_;
    float share_ = 0; // 0 at rest, 1 fully out
    bool homeTaken_ = false;
    Vector3 home_;
};

} // namespace fs
