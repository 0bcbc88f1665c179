/*
 * Runs coroutine scripts step by step: Start registers a state and runs the body at once, then
 * Tick resumes those whose wait is over. The state's leaf is the innermost frame in a chain of
 * awaited routines, so resuming goes straight there, not through the root. Waits are measured on
 * the scheduler's clock; without SetClock the frame stays at -1 and no wait ends.
 */
#include "engine/Routine.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace fs {

namespace {
void LogCurrentException(const char* where) {
    // Rethrows the current exception to learn its type, so this may be called only while one is
    // being handled.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(std::string("Exception in ") + where + ": " + e.what());
    } catch (...) {
        Log::Write(std::string("Exception in ") + where + ": unknown");
    }
}
} // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineState* s = p.state;
    // A finished child hands control straight to its awaiter, which becomes the leaf again. After
    // an escaped exception done is already set, so the parent stays suspended and control returns
    // to the scheduler.
    if (p.parent && s && !s->done) {
        s->leaf = p.parent;
        return p.parent;
    }
    if (s) s->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    LogCurrentException("routine");
    if (state) state->done = true; // the whole routine ends, its callers included
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

// Destroying a suspended frame also destroys the awaited Routine objects living in it, so dropping
// the root frees the chain below it.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle_.promise();
    child.parent = awaiting;
    // The child shares its awaiter's state, so a wait at any depth lands in the same scheduler
    // entry.
    child.state = awaiting.promise().state;
    if (child.state) child.state->leaf = handle_;
    return handle_;
}

namespace {
RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = RoutineState::Wait::Seconds;
    const RoutineScheduler::Clock c = s.scheduler->clock();
    s.wakeTime = c.now + seconds;
    // Kept beside the wake time so that even a wait of zero seconds skips the current frame.
    s.waitFrame = c.frame;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = RoutineState::Wait::Until;
    s.until = std::move(condition);
    s.waitFrame = s.scheduler->clock().frame;
}

void WaitForFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = StateOf(h);
    s.leaf = h;
    s.wait = RoutineState::Wait::Frame;
    s.waitFrame = s.scheduler->clock().frame;
}

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : routines_)
        s->root = Routine();
}

RoutineHandle RoutineScheduler::Start(const Behaviour& owner, std::shared_ptr<LifeToken> ownerLife,
                                      Routine routine) {
    if (!routine.handle_) return {};
    auto state = std::make_shared<RoutineState>();
    state->scheduler = this;
    state->owner = &owner;
    state->ownerLife = std::move(ownerLife);
    state->leaf = routine.handle_;
    routine.handle_.promise().state = state.get();
    state->root = std::move(routine);
    // Listed before its first step, so that a StopAll called from the body finds it.
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.wait = RoutineState::Wait::None;
    s.until = nullptr;
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (s.done || s.stopped) StopState(s);
}

void RoutineScheduler::StopState(RoutineState& s) {
    s.stopped = true;
    // A routine that stops itself finishes its current step first; its frames go
    // when that step returns to the scheduler.
    if (!s.running) s.root = Routine();
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
    if (auto s = h.lock()) StopState(*s);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) StopState(*s);
}

std::optional<double> RoutineScheduler::NextTimedWake() const {
    std::optional<double> first;
    for (const auto& s : routines_)
        if (!s->stopped && !s->done && s->wait == RoutineState::Wait::Seconds &&
            (!first || s->wakeTime < *first))
            first = s->wakeTime;
    return first;
}

void RoutineScheduler::Tick() {
    const Clock c = clock();
    const double now = c.now;
    const std::int64_t frame = c.frame;
    // A step may start routines and grow routines_; the copy keeps this loop valid and leaves
    // newcomers to the next Tick.
    const auto snapshot = routines_;
    for (const auto& sp : snapshot) {
        RoutineState& s = *sp;
        if (s.stopped || s.done) continue;
        if (!s.ownerLife || !s.ownerLife->object) {
            StopState(s);
            continue;
        }
        if (frame <= s.waitFrame) continue;
        bool ready = false;
        switch (s.wait) {
        case RoutineState::Wait::Seconds:
            // The small margin absorbs rounding: a wake time of 2.0 is met at 1.9999999995.
            ready = now + 1e-9 >= s.wakeTime;
            break;
        case RoutineState::Wait::Frame:
        case RoutineState::Wait::None:
            ready = true;
            break;
        case RoutineState::Wait::Until:
            try {
                ready = !s.until || s.until();
            } catch (...) {
                LogCurrentException("routine condition");
                StopState(s);
                continue;
            }
            break;
        }
        if (ready) Resume(s);
    }
    // Stopped states stay in the list, and in Count, until this sweep. Resume marks finished ones
    // as stopped, so they go too.
    std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running; });
}

} // namespace fs
