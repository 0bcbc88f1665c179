// Follows a bool parameter: while it is on, the target grows to a scale and a sprite shows
// its "on" picture; while off, the target is back at scale 1 with its "off" picture. Used
// for the highlighted shelf food and the open drawer.
#pragma once

#include "engine/Animator.h"
#include "engine/Renderers.h"
#include "scenes/BoolParameterWatch.h"

#include <string>

namespace fs {

class BoolPoseClip : public AnimationClip {
public:
    BoolPoseClip(std::string parameter, Ref<GameObject> target, float onScale,
                 Ref<SpriteRenderer> sprite = {}, std::string offSprite = "",
                 std::string onSprite = "");

    std::unique_ptr<AnimationClip> Clone() const override;
    void Tick(Animator& animator, float dt) override;

private:
    BoolParameterWatch watch_;
    std::string parameter_;
    Ref<GameObject> target_;
    float onScale_;
    Ref<SpriteRenderer> sprite_;
    std::string offSprite_;
    std::string onSprite_;
    float scale_ = 1; // only written while it moves, so other clips keep the target's scale
};

} // namespace fs
