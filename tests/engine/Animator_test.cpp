#include "engine/Animator.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fs {
namespace {

// Moves a number one step a tick towards 1 while "on" is set and towards 0 otherwise, a
// step more for each "kick", and rests at its goal.
class StepClip : public AnimationClip {
public:
    std::unique_ptr<AnimationClip> Clone() const override {
        return std::make_unique<StepClip>(*this);
    }
    void Tick(Animator& animator, float) override {
        ++ticks;
        if (animator.ConsumeTrigger("kick")) kicks += 1;
        const int goal = (animator.GetBool("on") ? 10 : 0) + kicks;
        if (value == goal) return Rest();
        value += value < goal ? 1 : -1;
    }
    int value = 0;
    int kicks = 0;
    int ticks = 0;
};

// Sets the parameter from its own update, before the animator's turn in the same frame.
class Setter : public Behaviour {
public:
    std::function<void()> action;
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

class AnimatorTest : public testing::EngineFixture {};

// A resting clip must wake for every parameter set, from outside a frame and from an
// earlier update in the same frame.
TEST_F(AnimatorTest, RestingClipsWakeForEveryParameterSet) {
    GameObject& obj = world().CreateObject("drawer");
    Setter& setter = obj.AddComponent<Setter>();
    Animator& animator = obj.AddComponent<Animator>();
    StepClip& clip = animator.AddClip<StepClip>();
    Tick(3);
    EXPECT_EQ(clip.value, 0);
    const int restedTicks = clip.ticks;
    Tick(5);
    EXPECT_EQ(clip.ticks, restedTicks) << "at rest it is not ticked";

    animator.SetBool("on", true);
    Tick();
    EXPECT_EQ(clip.value, 1) << "woken by a SetBool between frames";
    Tick(20);
    EXPECT_EQ(clip.value, 10);

    animator.SetTrigger("kick");
    Tick();
    EXPECT_EQ(clip.value, 11) << "woken by a trigger";
    Tick(3);

    setter.action = [&] { animator.SetBool("on", false); };
    Tick();
    EXPECT_EQ(clip.value, 10) << "a set earlier in the frame counts in the same frame";
    Tick(20);
    EXPECT_EQ(clip.value, 1);
}

} // namespace
} // namespace fs
