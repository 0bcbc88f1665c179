/*
 * Forwards a behaviour's requests to the world it lives in, which keeps the update list, the
 * routines and the delayed calls. The behaviour itself holds just the flags.
 */
#include "engine/Behaviour.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace fs {

void Behaviour::SetBehaviourEnabled(bool on) {
    // An unchanged value returns here, so the world is told about real switches alone. The flag is
    // set before both world calls, which therefore find the new state.
    if (enabled_ == on) return;
    enabled_ = on;
    gameObject().world().UpdatersChanged();
    gameObject().world().Refresh(*this);
}

void Behaviour::ResumeUpdates() {
    if (!updatesPaused_) return;
    updatesPaused_ = false;
    gameObject().world().UpdatersChanged();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Tests the object, not enabled_; a refused start logs a line and returns an empty handle.
    if (!gameObject().activeInHierarchy()) {
        Log::Write("Routine not started: '" + gameObject().name + "' is inactive");
        return {};
    }
    return gameObject().world().routines().Start(*this, lifeToken(), std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& routine) {
    gameObject().world().routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    gameObject().world().routines().StopAll(*this);
}

void Behaviour::CallLater(double seconds, std::function<void()> fn) {
    gameObject().world().AddDelayed(*this, seconds, std::move(fn));
}

void Behaviour::CancelCallLater() {
    gameObject().world().CancelDelayed(*this);
}

} // namespace fs
