// Animation controllers: named bool and trigger parameters that the game sets, and
// small clips written in code that read them every frame (scale pops, wobbles,
// slides, fades). A trigger stays set until a clip consumes it or it is reset.
// A clip at rest says so (Rest): it is not ticked again until a SetBool or SetTrigger on
// its animator, and an animator whose clips all rest leaves the updates until then.
//
//   animator.SetTrigger("wobble");       // a clip picks it up on the next frame
//   animator.SetBool("opened", true);
#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs {

class Animator;

class AnimationClip {
public:
    virtual ~AnimationClip() = default;
    virtual std::unique_ptr<AnimationClip> Clone() const = 0;
    // One frame of dt seconds on the animator's object.
    virtual void Tick(Animator& animator, float dt) = 0;

protected:
    // Called in Tick: until a parameter is set, ticks would change nothing.
    void Rest() { resting_ = true; }

private:
    friend class Animator;
    bool resting_ = false;
};

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& o);

    void SetBool(const std::string& name, bool value) {
        bools_[name] = value;
        ++boolsVersion_;
        ParameterSet();
    }
    bool GetBool(const std::string& name) const;
    // Moves on with every SetBool (a copy carries it along with the values): a clip that
    // saw this version has nothing new to read.
    std::uint64_t boolsVersion() const { return boolsVersion_; }
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Clears a set trigger and answers whether it was set.
    bool ConsumeTrigger(const std::string& name) {
        // Every clip asks on every tick, and nearly always none is set.
        return setTriggers_ != 0 && ConsumeSetTrigger(name);
    }
    // How often each trigger was set in this object's life (tests read it).
    int TriggerCount(const std::string& name) const;

    template <class C, class... A> C& AddClip(A&&... args) {
        auto c = std::make_unique<C>(std::forward<A>(args)...);
        C& ref = *c;
        clips_.push_back(std::move(c));
        return ref;
    }

    void Update() override;

private:
    bool ConsumeSetTrigger(const std::string& name);
    // Wakes every resting clip, and the animator.
    void ParameterSet() {
        ++parametersVersion_;
        ResumeUpdates();
    }

    std::map<std::string, bool> bools_;
    std::uint64_t boolsVersion_ = 0;
    std::map<std::string, bool> triggers_;
    int setTriggers_ = 0; // how many of triggers_ are set
    std::map<std::string, int> triggerCounts_;
    std::uint64_t parametersVersion_ = 0, seenParameters_ = 0; // by SetBool and SetTrigger
    std::vector<std::unique_ptr<AnimationClip>> clips_;
};

} // namespace fs
