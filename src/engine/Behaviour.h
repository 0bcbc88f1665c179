// Behaviours: the game's per-object code. The engine calls the hooks in this order:
//   Awake       once, the first time the object is active in the hierarchy
//   OnEnable    each time the behaviour becomes active and enabled (inside that call)
//   Start       once, at the start of the first frame after it became active and enabled
//   Update      every frame while active and enabled (after Start)
//   OnDisable   each time it stops being active and enabled (inside that call); routines stop
//   OnDestroy   at the end of the frame it was destroyed in (if it was ever awake)
//   OnDraw      before a frame is drawn, only while the backend draws (never headless)
// Pointer hooks go to behaviours on the object whose collider was pressed; drag and
// release keep going to that object even after it switched its collider off.
// Every hook is guarded: an exception is logged and only that call stops.
#pragma once

#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>

namespace fs {

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    void SetBehaviourEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A behaviour that has no Update of its own is left out of later frames' updates.
    virtual void Update() { noUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    // Puts what only the picture shows in place from the state the ticks left: a run that
    // draws nothing never pays for it, and a frame drawn after many undrawn ticks shows
    // what one drawn after every tick would. Nothing the game reads may change here.
    virtual void OnDraw() { noDraw_ = true; }

    // Runs the body at once up to its first wait. Not started on an inactive behaviour.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    // Calls fn after the given engine seconds, unless this behaviour is destroyed first.
    void CallLater(double seconds, std::function<void()> fn);
    void CancelCallLater();

protected:
    // Copies (template instances) share settings, never run-time state.
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

    // A behaviour with nothing to do until something it hears of changes leaves the
    // updates (from the next behaviour's turn on) until it resumes them; a resume during
    // the updates counts at once, as a behaviour switched on would.
    void PauseUpdates() { updatesPaused_ = true; }
    void ResumeUpdates();

private:
    friend class GameObject;
    friend class World;
    Behaviour* AsBehaviour() override { return this; }

    bool enabled_ = true;
    bool awoken_ = false;
    bool notifiedEnabled_ = false; // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    bool registered_ = false;
    bool noUpdate_ = false; // set by the empty Update: nothing to call each frame
    bool noDraw_ = false;   // set by the empty OnDraw: nothing to call before a draw
    bool updatesPaused_ = false;
    std::uint64_t order_ = 0; // place in the world's creation order
};

} // namespace fs
