/*
 * Plays the advert timer against a recording SDK and checks which SDK calls are made and on which
 * frames. The first scene holds the timer, which starts the SDK, opens the second scene and lives
 * on there. SDK events go in through Report and take effect in a later Tick, so the tests report
 * first and tick afterwards. An SDK has to be installed on the bridge before the first scene
 * loads; tests that need another one install it over the recorder first. The last suite leaves the
 * timer out and checks that a show request reaches the SDK when an advert is loaded.
 */
#include "ads/AdCacheTimer.h"

#include "ads/AdsBridge.h"
#include "ads/AdsShow.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/RecordingAdSdk.h"

#include <gtest/gtest.h>

#include <thread>

namespace fs {
namespace {

using testing::RecordingAdSdk;
using Call = RecordingAdSdk::Call;

// A first scene with the timer alone, and a marked second scene for it to load.
class AdCacheTimerTest : public ::testing::Test, public testing::EngineHarness {
protected:
    void SetUp() override {
        AdsBridge::Install(sdk);
        // The callback reads timeOutMax when the scene loads, not when it is registered, so a test
        // may still set it after SetUp.
        world().RegisterScene(0, [this](World& w) {
            GameObject& o = w.CreateObject("AdManager");
            o.tag = AdCacheTimer::kTag;
            auto& t = o.AddComponent<AdCacheTimer>();
            // Left unset, the component keeps its own default pace.
            if (timeOutMax) t.timeOutMax = *timeOutMax;
        });
        world().RegisterScene(1, [](World& w) { w.CreateObject("GameSceneMarker"); });
    }
    // Looks the timer up afresh on each call, because a scene load can add or remove one; null
    // when no object carries the tag.
    AdCacheTimer* Timer() {
        GameObject* o = world().FindWithTag(AdCacheTimer::kTag);
        return o ? o->GetComponent<AdCacheTimer>() : nullptr;
    }

    std::shared_ptr<RecordingAdSdk> sdk = std::make_shared<RecordingAdSdk>();
    std::optional<float> timeOutMax;
};

TEST_F(AdCacheTimerTest, StartsTheSdkOnceSurvivesTheSceneItLoadsAndWaitsForReady) {
    world().LoadScene(0);
    Tick(60);
    EXPECT_EQ(world().activeScene(), 1);
    EXPECT_NE(world().Find("GameSceneMarker"), nullptr);
    ASSERT_NE(Timer(), nullptr) << "the timer did not survive the scene change";
    EXPECT_EQ(sdk->FramesOf(Call::Initialise).size(), 1u);
    EXPECT_FALSE(Timer()->start);
    // The single call is the Initialise counted above.
    EXPECT_EQ(sdk->calls.size(), 1u) << "nothing is asked of an SDK that is not ready";
}

// The pace, by ticks: the first look 2 s after ready, then one every timeOutMax seconds;
// a look asks for a new advert only when none is loaded.
struct PaceCase {
    const char* name;
    // Counted from the second tick, at 60 ticks a second: 5 gives tick 301.
    double readyAfterSeconds; // < 0: never ready
    float timeOutMax;
    // Whether a preload leaves an advert loaded; if so, later looks find it and ask for nothing.
    bool preloadLoads;
    double runSeconds;
    // Expected number of IsLoaded calls in the whole run.
    std::size_t looks;
    std::size_t preloads;
};

class AdvertPace : public AdCacheTimerTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(AdvertPace, LooksAtTheStatedTicksAndAsksOnlyWhenNothingIsLoaded) {
    const PaceCase& c = GetParam();
    // Has to be set before LoadScene, which creates the timer and copies the value into it.
    timeOutMax = c.timeOutMax;
    sdk->loadedAfterPreload = c.preloadLoads;
    world().LoadScene(0);
    // From the second tick on: the SDK hears of its sink when the timer starts it.
    const int readyTick =
        c.readyAfterSeconds < 0 ? -1 : 1 + static_cast<int>(c.readyAfterSeconds * 60);
    std::int64_t readyFrame = -1;
    const int total = static_cast<int>(c.runSeconds * 60);
    for (int tick = 0; tick < total; ++tick) {
        if (tick == readyTick) {
            // Reported before the tick, so this same tick delivers it; readyFrame is the frame
            // count just before that tick.
            sdk->Report(AdSdkEvent::Ready);
            readyFrame = static_cast<std::int64_t>(world().frameCount());
        }
        Tick();
    }
    const std::vector<std::int64_t> looks = sdk->FramesOf(Call::IsLoaded);
    // Fatal on a mismatch, since the checks below index into the looks.
    ASSERT_EQ(looks.size(), c.looks);
    EXPECT_EQ(sdk->FramesOf(Call::Preload).size(), c.preloads);
    // A run that is never ready has no first look to measure.
    if (looks.empty()) return;
    // Float time steps may put a look one tick either side of the exact second.
    EXPECT_NEAR(static_cast<double>(looks[0] - readyFrame), 2 * 60 - 1, 1);
    // The gap is in frames: 150 s is 9000 ticks, 1 s is 60.
    for (std::size_t i = 1; i < looks.size(); ++i)
        EXPECT_NEAR(static_cast<double>(looks[i] - looks[i - 1]), c.timeOutMax * 60, 1) << i;
    // Nothing is loaded at the start, so the first look has to ask for an advert in its own frame.
    EXPECT_EQ(sdk->FramesOf(Call::Preload).front(), looks.front());
}

// The counts follow from the pace: with ready at once and 150 s between looks, they fall near 2,
// 152 and 302 s, so 303 s holds three. At 1 s they fall near 2, 3 and so on up to 10 s, so 10.5 s
// holds nine.
INSTANTIATE_TEST_SUITE_P(
    Ticks, AdvertPace,
    ::testing::Values(PaceCase{"NeverReadyNeverAsked", -1, 150, false, 30, 0, 0},
                      PaceCase{"ReadyLateFirstLookTwoSecondsAfter", 5, 150, false, 7.5, 1, 1},
                      PaceCase{"DefaultPaceNothingEverLoads", 0, 150, false, 303, 3, 3},
                      PaceCase{"DefaultPaceOneLoadLasts", 0, 150, true, 303, 3, 1},
                      PaceCase{"ShortPaceEverySecond", 0, 1, false, 10.5, 9, 9}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AdCacheTimerTest, ASecondTimerLeavesWithoutStartingTheSdkOrListening) {
    world().LoadScene(0);
    // Enough ticks for the first timer to start the SDK and move on to the second scene.
    Tick(2);
    world().LoadScene(0); // the first scene again: a second timer beside the first
    Tick(3);
    EXPECT_EQ(world().FindAllWithTag(AdCacheTimer::kTag).size(), 1u);
    EXPECT_EQ(sdk->FramesOf(Call::Initialise).size(), 1u);
    EXPECT_EQ(AdsBridge::onReady.Count(), 1u) << "a listener is left on the removed timer";
    EXPECT_EQ(world().activeScene(), 1) << "the game's scene still opens";
    // Shows that the timer left over is the one still listening: Ready has to set its start flag
    // within one tick.
    sdk->Report(AdSdkEvent::Ready);
    Tick();
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->start);
}

TEST_F(AdCacheTimerTest, EventsFromTheSdksThreadReachTheGameOnlyInAFrame) {
    world().LoadScene(0);
    // The timer has to run once first, because starting the SDK is what hands it the sink that
    // Report uses.
    Tick();
    std::thread sdkThread([this] {
        for (int i = 0; i < 50; ++i)
            sdk->Report(AdSdkEvent::Loaded);
        sdk->Report(AdSdkEvent::Ready);
    });
    // Joining first means that all 51 events are already posted when start is checked, so a false
    // value shows that posting alone delivers nothing.
    sdkThread.join();
    ASSERT_NE(Timer(), nullptr);
    EXPECT_FALSE(Timer()->start) << "an event reached the game outside a frame";
    // One tick is enough to work through the whole backlog, Ready being the last event in it.
    Tick();
    EXPECT_TRUE(Timer()->start);
}

TEST_F(AdCacheTimerTest, WithAdvertsOffNothingIsStartedAndTheGameStillOpens) {
    // Replaces the recorder from SetUp, which stays in the fixture as a witness that nothing calls
    // it.
    AdsBridge::Install(nullptr);
    LogCapture log;
    world().LoadScene(0);
    // Over three seconds, well past the time of a first look, so a notice repeated at each frame
    // would show in the count.
    Tick(200);
    EXPECT_TRUE(sdk->calls.empty());
    EXPECT_EQ(world().activeScene(), 1);
    EXPECT_EQ(log.Count("ADS: adverts are off"), 1);
}

TEST_F(AdCacheTimerTest, AnSdkThatThrowsIsLoggedAndTheGameGoesOn) {
    struct Throwing : RecordingAdSdk {
        // Throws out of the timer's start; the exception's text has to end up in the log line and
        // the next scene still has to open.
        void Initialise(World&, AdEventSink) override { throw std::runtime_error("no network"); }
    };
    AdsBridge::Install(std::make_shared<Throwing>());
    LogCapture log;
    world().LoadScene(0);
    Tick(2);
    EXPECT_EQ(log.Count("ADS: starting the advert SDK failed: no network"), 1);
    EXPECT_EQ(world().activeScene(), 1);
}

struct ShowCase {
    const char* name;
    bool loaded;
    // Expected number of Show calls after one ShowAd.
    std::size_t shows;
};

class AdsShowCases : public AdCacheTimerTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdsShowCases, ShowsOnlyALoadedAdvert) {
    // Set by hand, since no scene is loaded here and so no timer asks for a preload.
    sdk->loaded = GetParam().loaded;
    GameObject& o = world().CreateObject("Break");
    o.AddComponent<AdsShow>().ShowAd();
    EXPECT_EQ(sdk->FramesOf(Call::Show).size(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Loaded, AdsShowCases,
                         ::testing::Values(ShowCase{"NothingLoaded", false, 0},
                                           ShowCase{"OneLoaded", true, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
