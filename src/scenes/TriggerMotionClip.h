// A short motion that a trigger starts on a target object: a pop (the target's scale
// grows from a start scale to 1 with a small overshoot) or a wobble (its rotation swings
// and settles). Used for the food popping up on its shelf, the pan's wobble and bounce,
// and the bin's lid.
#pragma once

#include "engine/Animator.h"

#include <string>

namespace fs {

class TriggerMotionClip : public AnimationClip {
public:
    enum class Motion { Pop, Wobble };

    TriggerMotionClip(std::string trigger, Ref<GameObject> target, Motion motion, float amount,
                      float seconds);

    std::unique_ptr<AnimationClip> Clone() const override;
    void Tick(Animator& animator, float dt) override;

private:
    std::string trigger_;
    Ref<GameObject> target_;
    Motion motion_;
    float amount_; // pop: the start scale; wobble: the largest swing in degrees
    float seconds_;
    float elapsed_ = 0;
    bool playing_ = false;
};

} // namespace fs
