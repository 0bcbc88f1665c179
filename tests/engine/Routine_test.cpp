/*
 * Starts coroutines on a behaviour, advances the engine by counted ticks and checks which parts of
 * each body have run. Script's routines append a word to steps around their waits, so order and
 * timing can be read back from that vector. The tests cover waits on time, frames and conditions,
 * a routine awaited by another, and the ways one ends early: on request, by deactivation or
 * destruction, or by an exception.
 */
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace fs {
namespace {

class Script : public Behaviour {
public:
    std::vector<std::string> steps;
    bool gate = false;

    Routine Timed() {
        steps.push_back("begin");
        co_await WaitForSeconds(1.0);
        steps.push_back("after 1s");
        co_await WaitForFrame();
        steps.push_back("next frame");
    }
    Routine Gated() {
        // The lambda captures this and reads gate afresh on each check, so a test can open it
        // between two ticks.
        co_await WaitUntil([this] { return gate; });
        steps.push_back("gate open");
    }
    Routine Inner() {
        steps.push_back("inner begin");
        co_await WaitForFrame();
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer begin");
        co_await Inner();
        steps.push_back("outer end");
    }
    Routine Throws() {
        co_await WaitForFrame();
        throw std::runtime_error("bad step");
    }
    Routine StopsItself() {
        steps.push_back("stopping");
        gameObject().SetActive(false);
        steps.push_back("rest of this step");
        // The object is already inactive here, so this wait is where the routine ends: nothing
        // resumes it and "never" is not recorded.
        co_await WaitForFrame();
        steps.push_back("never");
    }
};

class RoutineTest : public testing::EngineFixture {
protected:
    Script& script = world().CreateObject("s").AddComponent<Script>();
};

TEST_F(RoutineTest, BodyRunsUpToItsFirstWaitInsideTheStartCall) {
    script.StartRoutine(script.Timed());
    EXPECT_EQ(script.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, TimedWaitCountsEngineSecondsThenFrames) {
    script.StartRoutine(script.Timed());
    // 59 ticks make about 0.983 s, one tick short of the wait.
    Tick(59);
    EXPECT_EQ(script.steps.size(), 1u);
    Tick(1); // 60 ticks of 1/60 s
    EXPECT_EQ(script.steps.back(), "after 1s");
    Tick(1);
    EXPECT_EQ(script.steps.back(), "next frame");
}

TEST_F(RoutineTest, ConditionIsCheckedEveryFrame) {
    script.StartRoutine(script.Gated());
    Tick(5);
    EXPECT_TRUE(script.steps.empty());
    script.gate = true;
    Tick(1);
    EXPECT_EQ(script.steps, (std::vector<std::string>{"gate open"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsPartOfItsCaller) {
    script.StartRoutine(script.Outer());
    EXPECT_EQ(script.steps, (std::vector<std::string>{"outer begin", "inner begin"}));
    // One tick covers both ends: when Inner finishes, Outer goes on in the same tick without
    // waiting for another frame.
    Tick(1);
    EXPECT_EQ(script.steps,
              (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
    RoutineHandle h = script.StartRoutine(script.Timed());
    script.gameObject().SetActive(false);
    EXPECT_FALSE(h.Running());
    script.gameObject().SetActive(true);
    Tick(120);
    EXPECT_EQ(script.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectFinishesTheStepThenStops) {
    script.StartRoutine(script.StopsItself());
    Tick(3);
    EXPECT_EQ(script.steps, (std::vector<std::string>{"stopping", "rest of this step"}));
}

TEST_F(RoutineTest, StoppedOnRequestAndByDestroy) {
    RoutineHandle a = script.StartRoutine(script.Timed());
    script.StopRoutine(a);
    EXPECT_FALSE(a.Running());
    RoutineHandle b = script.StartRoutine(script.Gated());
    world().Destroy(script.gameObject());
    EXPECT_FALSE(b.Running());
    // The count is read after two ticks, so ended routines need not leave the list at the moment
    // they stop.
    Tick(2);
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    script.StartRoutine(script.Throws());
    // Started after the throwing routine and waiting on a closed gate, so it can only stop running
    // if the exception reaches beyond its own routine.
    RoutineHandle other = script.StartRoutine(script.Gated());
    Tick(1);
    EXPECT_TRUE(log.Contains("Exception in routine: bad step"));
    EXPECT_TRUE(other.Running());
}

TEST_F(RoutineTest, InactiveBehaviourDoesNotStartARoutine) {
    script.gameObject().SetActive(false);
    RoutineHandle h = script.StartRoutine(script.Timed());
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(script.steps.empty());
}

TEST_F(RoutineTest, DelayedCallRunsOnceAfterItsTimeUnlessDestroyed) {
    int calls = 0;
    script.CallLater(0.1, [&] { ++calls; });
    // 5 ticks are about 0.083 s, still short of 0.1 s.
    Tick(5);
    EXPECT_EQ(calls, 0);
    Tick(1); // 6 ticks = 0.1 s
    EXPECT_EQ(calls, 1);
    Tick(10);
    EXPECT_EQ(calls, 1);
    script.CallLater(0.1, [&] { ++calls; });
    // Destroyed while the second call is pending; the ten ticks after it (about 0.167 s) go well
    // past its due time.
    world().Destroy(script.gameObject());
    Tick(10);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace fs
