// Resumable routines: straight-line scripts over several frames, on C++20 coroutines.
//
//   Routine MarkerRoutine() {
//       hand->SetActive(true);
//       co_await WaitForSeconds(2);      // engine seconds; the game's pause flag does not stop it
//       hand->SetActive(false);
//   }
//   StartRoutine(MarkerRoutine());       // the body runs now, up to its first co_await
//
// Besides timed waits a routine can wait for a condition (WaitUntil), for the next
// frame (WaitForFrame), or for another routine (co_await Other()). Every wait resumes
// in the routine phase of a later frame, never in the frame it was started in.
// A routine stops when its behaviour's object is deactivated or destroyed, or on request;
// an exception escaping its body is logged and ends that routine only.
#pragma once

#include "engine/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fs {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Handle parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// What a started routine is: its frames, what it waits for, who owns it.
struct RoutineState {
    enum class Wait { None, Seconds, Until, Frame };

    RoutineScheduler* scheduler = nullptr;
    const Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    Routine root;
    Routine::Handle leaf;
    Wait wait = Wait::None;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// A handle to stop one routine; empty handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Running() const;
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

class RoutineScheduler {
public:
    // The time and number of the frame that ran last (or is running): waits count from it.
    struct Clock {
        double now = 0;
        std::int64_t frame = -1;
    };
    RoutineScheduler() = default;
    void SetClock(std::function<Clock()> clock) { clock_ = std::move(clock); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(const Behaviour& owner, std::shared_ptr<LifeToken> ownerLife,
                        Routine routine);
    void Stop(const RoutineHandle& h);
    void StopAll(const Behaviour& owner);
    // Resumes every routine whose wait is over; called once per frame.
    void Tick();
    std::size_t Count() const { return routines_.size(); }
    // The earliest wake time of a routine waiting on seconds; none when no routine is.
    std::optional<double> NextTimedWake() const;

    Clock clock() const { return clock_ ? clock_() : Clock{}; }

private:
    void Resume(RoutineState& s);
    void StopState(RoutineState& s);
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::function<Clock()> clock_;
};

} // namespace fs
