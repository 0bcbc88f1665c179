// Follows a bool parameter: while it is on, the target slides from its hidden spot to its
// shown spot and its press area takes presses; while off, it slides back and, once fully
// hidden, is deactivated. A trigger makes a hidden target peek: part of the way in, a short
// look, and back, without ever taking a press. Used for the helper chef walking in.
//
//   animator.AddClip<SlideInClip>(SlideInClip::Settings{"show", "tease", figure, box,
//                                                       {14, 0}, {10, 0}});
#pragma once

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "scenes/BoolParameterWatch.h"

#include <string>

namespace fs {

class SlideInClip : public AnimationClip {
public:
    struct Settings {
        std::string showParameter;
        std::string peekTrigger;
        Ref<GameObject> target;
        Ref<BoxCollider2D> pressArea;
        Vector2 hiddenAt; // local positions of the target
        Vector2 shownAt;
        float seconds = 0.6f;      // from hidden to shown
        float peekFraction = 0.4f; // how far in a peek comes
        float peekSeconds = 1.8f;  // a peek from start to its way back
    };

    explicit SlideInClip(Settings settings);

    std::unique_ptr<AnimationClip> Clone() const override;
    void Tick(Animator& animator, float dt) override;

private:
    BoolParameterWatch watch_;
    Settings s_;
    float in_ = 0; // 0 hidden, 1 shown
    float peekLeft_ = 0;
};

} // namespace fs
