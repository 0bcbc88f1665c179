// The helper chef's timer and appearance on the real scene: it counts only unpaused play of
// a running game, shows the chef after 30 seconds of it, teases once in a run, and starts
// afresh with every game.
#include "engine/headless/HeadlessBackend.h"
#include "helpchef/CookHelp.h"
#include "support/KitchenHarness.h"

#include <utility>
#include <vector>

namespace fs {
namespace {

class CookHelpTest : public ::testing::Test, public testing::KitchenHarness {
public:
    CookHelp& Help() { return *CookHelp::instance; }
    bool ChefShown() { return Help().cookVisible && Object("Figure").activeInHierarchy(); }
    void PauseFor(double seconds) {
        TapWidget("PauseButton");
        ASSERT_TRUE(Game::gameplayPaused);
        TickSeconds(seconds);
        TapWidget("Resume");
    }
    void QuitToMenu() {
        TapWidget("PauseButton");
        TapWidget("QuitToMenu");
        TapWidget("LeaveGame");
    }
    int Teases() { return Help().cookAnimator->TriggerCount("tease"); }
};

struct PausePattern {
    const char* name;
    std::vector<std::pair<double, double>> playThenPause; // seconds of each
};

class ChefTimer : public CookHelpTest, public ::testing::WithParamInterface<PausePattern> {};

TEST_P(ChefTimer, ShowsTheChefAfterThirtySecondsOfUnpausedPlayOnly) {
    StartGame("classic");
    double played = 0;
    for (const auto& [play, pause] : GetParam().playThenPause) {
        TickSeconds(play);
        played += play;
        PauseFor(pause);
        EXPECT_FALSE(ChefShown()) << "after " << played << " s of play";
    }
    // Until then nothing stands where the chef will, so a press there opens nothing.
    Tap(Vector3{10.3f, 0.33f, 0});
    EXPECT_FALSE(log.Contains("Cook Help pressed"));
    const int ticks = TickUntil([&] { return ChefShown(); }, 60 * 40);
    ASSERT_GE(ticks, 0);
    EXPECT_NEAR(played + ticks / 60.0, 30.0, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Pauses, ChefTimer,
                         ::testing::Values(PausePattern{"NeverPaused", {}},
                                           PausePattern{"PausedEarly", {{5, 20}}},
                                           PausePattern{"PausedTwice", {{10, 10}, {12, 40}}},
                                           PausePattern{"PausedJustBeforeThirty", {{29, 60}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CookHelpTest, TeasesAtTwentySecondsOfTheFirstGameAndNeverAgainInTheRun) {
    StartGame("classic");
    TickSeconds(19.5);
    EXPECT_EQ(Teases(), 0);
    TickSeconds(1);
    EXPECT_EQ(Teases(), 1);
    // A peek, not the chef: it looks in but cannot be pressed yet.
    EXPECT_FALSE(ChefShown());
    ASSERT_TRUE(Object("Figure").activeInHierarchy());
    Tap(Object("Figure").transform.position());
    EXPECT_FALSE(log.Contains("Cook Help pressed"));
    QuitToMenu();
    ChooseMode("classic");
    TickSeconds(35);
    EXPECT_TRUE(ChefShown());
    EXPECT_EQ(Teases(), 1);
}

TEST_F(CookHelpTest, LeavingForTheMenuStopsTheTimerAndTheNextGameStartsItAfresh) {
    StartGame("classic");
    TickSeconds(31);
    ASSERT_TRUE(ChefShown());
    QuitToMenu();
    const float stoppedAt = Help().showUpTimer;
    TickSeconds(40);
    EXPECT_FALSE(Help().gameStarted);
    EXPECT_EQ(Help().showUpTimer, stoppedAt);

    ChooseMode("relaxed");
    EXPECT_TRUE(Help().gameStarted);
    EXPECT_LT(Help().showUpTimer, 0.1f);
    TickSeconds(1); // the chef walks off
    EXPECT_FALSE(ChefShown());
    TickSeconds(28);
    EXPECT_FALSE(ChefShown());
    TickSeconds(1.5);
    EXPECT_TRUE(ChefShown());
}

} // namespace
} // namespace fs
