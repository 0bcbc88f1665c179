#include "autoplay/Autoplayer.h"

#include "ads/AdsBridge.h"
#include "ads/DesktopAdvertCard.h"
#include "adventure/Adventure.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "game/Relaxed.h"
#include "kitchen/GasCooker.h"
#include "scores/ScoresPanel.h"
#include "support/AutoplayRun.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// The whole run as the command line makes it, seed 7.
class AutoplayerTest : public ::testing::Test, protected testing::AutoplayRun {
protected:
    // seen: whether the tutorials were seen already; only theirs are played on a fresh store.
    void Start(const std::string& mode, bool seen = true) {
        Relaxed::IsEnabled = false;
        AutoplayRun::Start(mode, 7, seen);
    }
    int Served() const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.starts_with("Completed plate, score: ")) ++n;
        return n;
    }
    int Refusals() const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.starts_with("THIS FOOD") || line == "Frying pan is not empty!") ++n;
        return n;
    }

    bool PausePanelShown() const {
        const GameObject* panel = engine->world().Find("PausePanel", true);
        return panel && panel->activeInHierarchy();
    }

    LogCapture log;
};

TEST_F(AutoplayerTest, GoesThroughTheMenusAndServesOrdersWithoutARefusedThrow) {
    Start("classic");
    RunSeconds(180);
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    EXPECT_EQ(autoplay->player().stats().gamesStarted, 1);
    // Orders come every 10 seconds or so, and at once while the rail is empty.
    int plates = 0;
    for (const auto& line : log.lines())
        if (line.starts_with("Completed plate, score: ")) ++plates;
    EXPECT_GE(plates, 15);
    EXPECT_EQ(log.Count("GAME OVER"), 0);
    EXPECT_EQ(Refusals(), 0);
}

struct FirstGameCase {
    const char* mode;
    const char* key;
};

class AutoplayerFirstGame : public AutoplayerTest,
                            public ::testing::WithParamInterface<FirstGameCase> {};

// On a fresh store the first game of the mode plays its tutorial: the player reads it through
// to its end (pressing only continue, never skip) and then cooks as ever.
TEST_P(AutoplayerFirstGame, FollowsTheTutorialToItsEndAndPlaysOn) {
    Start(GetParam().mode, false);
    ASSERT_TRUE(RunUntil([&] { return Tutorial::isOn; }, 10));
    ASSERT_TRUE(RunUntil([&] { return !Tutorial::isOn; }, 90)) << "stuck in the tutorial";
    EXPECT_EQ(engine->store().GetInt(GetParam().key, 0), 1) << "finished, not lost";
    EXPECT_EQ(log.Count("GAME OVER"), 0);
    const int before = Served();
    RunSeconds(60);
    EXPECT_GE(Served(), before + 3);
    EXPECT_EQ(log.Count("GAME OVER"), 0);
    EXPECT_EQ(Refusals(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoplayerFirstGame,
                         ::testing::Values(FirstGameCase{"classic", "RegT"},
                                           FirstGameCase{"adventure", "AdvT"}),
                         [](const auto& row) { return std::string(row.param.mode); });

TEST_F(AutoplayerTest, InAdventureItSpendsTheCreditOnPansAndGoesBackToCooking) {
    Start("adventure");
    RunSeconds(5);
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    const GasCooker& cooker = *GasCooker::instance;
    EXPECT_EQ(cooker.GetPansNumber(), 1) << "the start credit buys the first pan at once";
    EXPECT_EQ(log.Count("shop setup"), 1 + 1);
    // As if it had been earned: three more pans (30000), four first upgrades (40000) and
    // two second ones (30000); what the new pans earn meanwhile may buy more.
    Adventure::AddToCredit(100000 - Adventure::credit);
    RunSeconds(40);
    ASSERT_EQ(cooker.GetPansNumber(), 4);
    int levels = 0;
    for (int i = 0; i < 4; ++i)
        levels += cooker.GetPan(i)->speedIndex;
    EXPECT_GE(levels, 6);
    EXPECT_GE(Adventure::credit, 0);
    EXPECT_GE(log.Count("shop setup"), 2 + 1 + 9) << "a visit: opened, then nine purchases";
    EXPECT_FALSE(Game::gameplayPaused) << "the shop is closed again";
    EXPECT_EQ(log.Count("GAME OVER"), 0);
}

TEST_F(AutoplayerTest, AfterAGameOverItWritesItsLineAndPlaysTheNextGame) {
    Start("relaxed");
    RunSeconds(60);
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    Game::GameEnded(); // as if the rail had filled up
    RunSeconds(5);
    ASSERT_TRUE(log.ContainsPrefix("autoplay: game over after "));
    std::string line;
    for (const auto& l : log.lines())
        if (l.starts_with("autoplay: game over")) line = l;
    EXPECT_NE(line.find(", relaxed, plates "), std::string::npos) << line;
    // Replay from the end panel: the same mode again.
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    EXPECT_EQ(autoplay->player().stats().gamesStarted, 2);
    EXPECT_EQ(autoplay->player().stats().gamesEnded, 1);
    EXPECT_TRUE(Relaxed::IsEnabled);
}

TEST_F(AutoplayerTest, ItResumesAGamePausedByALostFocus) {
    Start("classic");
    RunSeconds(20);
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    headless->LoseFocus();
    engine->Tick();
    ASSERT_TRUE(PausePanelShown());
    RunSeconds(2);
    EXPECT_FALSE(PausePanelShown());
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
}

TEST_F(AutoplayerTest, NowAndThenItTakesABreakOnThePausePanelAndPlaysOn) {
    Start("relaxed");
    // Breaks come after one to two and a half minutes of play and last a few seconds.
    int pausedTicks = 0, breaks = 0;
    bool was = false;
    for (int i = 0; i < 60 * 200; ++i) {
        engine->Tick();
        const bool shown = PausePanelShown();
        if (shown) ++pausedTicks;
        if (shown && !was) ++breaks;
        was = shown;
    }
    EXPECT_GE(breaks, 1);
    EXPECT_LE(breaks, 3);
    EXPECT_GE(pausedTicks, breaks * 90);
    EXPECT_LE(pausedTicks, breaks * 300);
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    EXPECT_EQ(autoplay->player().stats().gamesStarted, 1);
    EXPECT_EQ(autoplay->player().stats().gamesEnded, 0) << "a break never leaves the game";
    EXPECT_EQ(Refusals(), 0);
}

TEST_F(AutoplayerTest, TakingTurnsItQuitsToTheMenuAndPicksTheNextMode) {
    Start("");
    RunSeconds(20);
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    EXPECT_FALSE(Relaxed::IsEnabled); // classic first
    Game::GameEnded();
    RunSeconds(8);
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    EXPECT_TRUE(Relaxed::IsEnabled); // then relaxed, through the menu
    EXPECT_EQ(autoplay->player().stats().gamesStarted, 2);
}

// The card between games covers every button: the player clicks it away and plays on.
TEST_F(AutoplayerTest, TakingTurnsItClicksTheAdvertCardAwayAndPlaysTheNextGame) {
    AdsBridge::Install(std::make_shared<DesktopAdvertCard>());
    Start("");
    RunSeconds(20); // the timer's first look, at 2 s, loaded the card
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    Game::GameEnded();
    const auto cardShown = [&] { return engine->world().FindWithTag(AdvertCard::kTag) != nullptr; };
    ASSERT_TRUE(RunUntil(cardShown, 10)) << "leaving the game for the menu shows no card";
    EXPECT_TRUE(RunUntil([&] { return autoplay->player().screen() == AutoplayScreen::Advert; }, 1));
    ASSERT_TRUE(
        RunUntil([&] { return autoplay->player().screen() == AutoplayScreen::Kitchen; }, 10));
    EXPECT_FALSE(cardShown());
    EXPECT_TRUE(Relaxed::IsEnabled);
    EXPECT_EQ(autoplay->player().stats().gamesStarted, 2);
}

TEST_F(AutoplayerTest, AfterAScoreThatEntersTheTableItTypesANameAndSubmitsIt) {
    Start("classic");
    ASSERT_TRUE(RunUntil([&] { return log.ContainsPrefix("Completed plate, score: "); }, 60));
    Game::GameEnded();
    const ScoresPanel* scores = ScoresPanel::instance.get();
    ASSERT_NE(scores, nullptr);
    auto entered = [&] {
        for (const ScoreEntry& e : scores->classicScores)
            if (e.name == "Ana") return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(entered, 20));
    EXPECT_TRUE(log.Contains("Name changed: Ana"));
    EXPECT_TRUE(log.Contains("Name changed: A")) << "typed key by key";
    EXPECT_TRUE(
        RunUntil([&] { return autoplay->player().screen() == AutoplayScreen::Kitchen; }, 10))
        << "then on to the next game";
}

TEST_F(AutoplayerTest, NowAndThenItLooksAtBothScoreTablesFromTheMenu) {
    Start("");
    bool sawClassic = false, sawAdventure = false;
    auto watch = [&] {
        GameObject* screen = engine->world().Find("ScoresScreen", true);
        if (!screen || !screen->activeInHierarchy()) return false;
        sawClassic = sawClassic || screen->FindChild("ClassicList")->activeSelf();
        sawAdventure = sawAdventure || screen->FindChild("AdventureList")->activeSelf();
        return false;
    };
    auto inKitchen = [&] {
        watch();
        return autoplay->player().screen() == AutoplayScreen::Kitchen;
    };
    // The fourth visit of the menu goes by the scores.
    for (int game = 0; game < 5 && !sawAdventure; ++game) {
        ASSERT_TRUE(RunUntil(inKitchen, 30)) << game;
        Game::GameEnded();
        ASSERT_TRUE(RunUntil([&] { return !inKitchen(); }, 5)) << game;
    }
    EXPECT_TRUE(sawClassic);
    EXPECT_TRUE(sawAdventure);
    EXPECT_TRUE(
        RunUntil([&] { return autoplay->player().screen() == AutoplayScreen::Kitchen; }, 30))
        << "and back to the menu and into a game";
}

// It opens the settings now and then and leaves them as they were: a run's volume and
// window are never its to change.
TEST_F(AutoplayerTest, NowAndThenItOpensTheSettingsAndChangesNothingThere) {
    Start("");
    bool sawSettings = false;
    auto inKitchen = [&] {
        const GameObject* screen = engine->world().Find("SettingsScreen", true);
        sawSettings = sawSettings || (screen && screen->activeInHierarchy());
        return autoplay->player().screen() == AutoplayScreen::Kitchen;
    };
    for (int game = 0; game < 8 && !sawSettings; ++game) {
        ASSERT_TRUE(RunUntil(inKitchen, 30)) << game;
        Game::GameEnded();
        ASSERT_TRUE(RunUntil([&] { return !inKitchen(); }, 5)) << game;
    }
    ASSERT_TRUE(sawSettings);
    ASSERT_TRUE(RunUntil(inKitchen, 30)) << "and on into a game";
    KeyValueStore& store = engine->store();
    EXPECT_EQ(store.GetInt("reducedMotion", 0), 0);
    EXPECT_EQ(store.GetInt("musicVolume", 100), 100);
    EXPECT_EQ(store.GetInt("effectsVolume", 100), 100);
    EXPECT_EQ(store.GetInt("uiScale", 100), 100);
    EXPECT_EQ(headless->fullscreenRequests(), 0);
}

} // namespace
} // namespace fs
