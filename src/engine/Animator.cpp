/*
 * Holds named parameters and ticks the clips that read them. Setting a parameter moves a version
 * on and resumes updates; the next Update notices the new version, wakes the clips, and pauses
 * again once all of them rest. A copy takes the bools and its own clones of the clips, but starts
 * with no triggers.
 */
#include "engine/Animator.h"

#include "engine/World.h"

namespace fs {

Animator::Animator(const Animator& o)
    : Behaviour(o), bools_(o.bools_), boolsVersion_(o.boolsVersion_) {
    for (const auto& c : o.clips_) {
        clips_.push_back(c->Clone());
        clips_.back()->resting_ = false; // the copy looks at its own state afresh
    }
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    bool& set = triggers_[name];
    // Setting a trigger twice before it is consumed raises this count once, but the lifetime count
    // below twice.
    if (!set) ++setTriggers_;
    set = true;
    ++triggerCounts_[name];
    ParameterSet();
}

// Wakes nothing, unlike SetTrigger.
void Animator::ResetTrigger(const std::string& name) {
    bool& set = triggers_[name];
    if (set) --setTriggers_;
    set = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

bool Animator::ConsumeSetTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    // The first clip to ask takes the trigger; those ticked after it find it cleared.
    it->second = false;
    --setTriggers_;
    return true;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

void Animator::Update() {
    if (seenParameters_ != parametersVersion_) {
        seenParameters_ = parametersVersion_;
        for (auto& c : clips_)
            c->resting_ = false;
    }
    const float dt = gameObject().world().deltaTime();
    bool moving = false;
    for (auto& c : clips_) {
        if (c->resting_) continue;
        c->Tick(*this, dt);
        moving = moving || !c->resting_;
    }
    // With no clips at all, the first update already pauses.
    if (!moving) PauseUpdates();
}

} // namespace fs
