// The window loop sleeps several ticks only on a still screen, wakes at once for an
// event, and never sleeps past the tick on which a timer of the world falls due: what
// such a timer starts is drawn on its own tick.
#include "app/FramePacer.h"
#include "engine/Behaviour.h"
#include "support/EngineFixture.h"

#include <functional>
#include <optional>

namespace fs {
namespace {

FramePacer StillPacer() {
    FramePacer p;
    for (int i = 0; i < FramePacer::kStillFrames; ++i)
        p.Rendered(false);
    return p;
}

TEST(FramePacerTest, WakesEveryTickUntilThePictureHasStayedTheSameThenEveryFew) {
    FramePacer p;
    for (int i = 0; i + 1 < FramePacer::kStillFrames; ++i)
        p.Rendered(false);
    EXPECT_EQ(p.TicksPerWake(std::nullopt), 1);
    p.Rendered(false);
    EXPECT_EQ(p.TicksPerWake(std::nullopt), FramePacer::kStillTicks);
    p.Rendered(true); // something moved: every tick again, and the count starts over
    EXPECT_EQ(p.TicksPerWake(std::nullopt), 1);
    for (int i = 0; i + 1 < FramePacer::kStillFrames; ++i)
        p.Rendered(false);
    EXPECT_FALSE(p.still());
}

TEST(FramePacerTest, AnEventEndsTheStillnessAtOnce) {
    FramePacer p = StillPacer();
    ASSERT_TRUE(p.still());
    p.Woken();
    EXPECT_EQ(p.TicksPerWake(std::nullopt), 1);
    EXPECT_EQ(p.TicksPerWake(3), 1);
}

TEST(FramePacerTest, ANearTimerShortensTheSleepToItsTick) {
    const FramePacer p = StillPacer();
    EXPECT_EQ(p.TicksPerWake(1), 1);
    EXPECT_EQ(p.TicksPerWake(2), 2);
    EXPECT_EQ(p.TicksPerWake(FramePacer::kStillTicks + 5), FramePacer::kStillTicks);
    EXPECT_EQ(p.TicksPerWake(0), 1); // overdue: wake for the next tick, never sleep none
}

class Timers : public Behaviour {
public:
    int fired = 0;
    Routine Wait(double s) {
        co_await WaitForSeconds(s);
        ++fired;
    }
};

struct TimerRow {
    const char* name;
    int ticksFirst; // ticks run before the timer is set
    std::function<void(Timers&)> set;
};

class FramePacerTimers : public testing::EngineFixture,
                         public ::testing::WithParamInterface<TimerRow> {};

// The loop sleeps through ticks TicksUntil says come before the timer; the timer must
// fire on the one it names, not earlier (a sleep too short is only waste) nor later.
TEST_P(FramePacerTimers, TheForeseenTickIsTheOneTheTimerFiresOn) {
    Timers& t = world().CreateObject("t").AddComponent<Timers>();
    Tick(1 + GetParam().ticksFirst);
    GetParam().set(t);
    const std::optional<long long> k =
        FramePacer::TicksUntil(world().NextTimedWake(), world().time());
    ASSERT_TRUE(k.has_value());
    ASSERT_GE(*k, 1);
    Tick(static_cast<int>(*k) - 1);
    EXPECT_EQ(t.fired, 0) << "fired before tick " << *k;
    Tick(1);
    EXPECT_EQ(t.fired, 1) << "not fired on tick " << *k;
}

INSTANTIATE_TEST_SUITE_P(
    Timed, FramePacerTimers,
    ::testing::Values(
        TimerRow{"DelayedCall", 0, [](Timers& b) { b.CallLater(0.1, [&b] { ++b.fired; }); }},
        TimerRow{"DelayedCallLater", 37, [](Timers& b) { b.CallLater(0.25, [&b] { ++b.fired; }); }},
        TimerRow{"RoutineWait", 0, [](Timers& b) { b.StartRoutine(b.Wait(1.0)); }},
        TimerRow{"RoutineWaitOfOneTick", 11, [](Timers& b) { b.StartRoutine(b.Wait(1.0 / 60)); }},
        TimerRow{"SoonestOfTwo", 5,
                 [](Timers& b) {
                     b.StartRoutine(b.Wait(2.0));
                     b.CallLater(0.5, [&b] { ++b.fired; });
                 }}),
    [](const ::testing::TestParamInfo<TimerRow>& row) { return std::string(row.param.name); });

TEST(FramePacerWorld, NothingTimedIsForeseenAndAPendingStartIsDueAtOnce) {
    testing::EngineHarness h;
    Timers& t = h.world().CreateObject("t").AddComponent<Timers>();
    h.Tick(1);
    EXPECT_FALSE(h.world().NextTimedWake().has_value());
    const RoutineHandle r = t.StartRoutine(t.Wait(5.0));
    t.StopRoutine(r);
    EXPECT_FALSE(h.world().NextTimedWake().has_value()) << "a stopped wait still counted";
    h.world().CreateObject("later").AddComponent<Timers>();
    EXPECT_EQ(FramePacer::TicksUntil(h.world().NextTimedWake(), h.world().time()), 1);
}

} // namespace
} // namespace fs
