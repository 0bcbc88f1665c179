#include "autoplay/Autoplayer.h"

#include "adventure/Adventure.h"
#include "autoplay/AutoplayBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/UI.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "game/Relaxed.h"
#include "kitchen/GasCooker.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// The whole run as the command line makes it: the built-in player around the headless
// backend, the start scene loading the game.
class AutoplayerTest : public ::testing::Test {
protected:
    void Start(const std::string& mode) {
        Relaxed::IsEnabled = false;
        Random::Seed(7);
        auto backend =
            std::make_unique<AutoplayBackend>(std::make_unique<HeadlessBackend>(), mode, 7);
        autoplay = backend.get();
        engine = std::make_unique<Engine>(std::move(backend), std::make_unique<MemoryStore>());
        RegisterScenes(engine->world(), {});
        engine->world().LoadScene(kStartScene);
    }
    void RunSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            engine->Tick();
    }
    int Refusals() const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.starts_with("THIS FOOD") || line == "Frying pan is not empty!") ++n;
        return n;
    }

    LogCapture log;
    AutoplayBackend* autoplay = nullptr;
    std::unique_ptr<Engine> engine;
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

TEST_F(AutoplayerTest, InAdventureItSpendsTheCreditOnPansAndGoesBackToCooking) {
    Start("adventure");
    RunSeconds(5);
    ASSERT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
    // As if it had been earned: four pans (40000), four first upgrades (40000) and one
    // second (15000) leave 5000, which pays for nothing more.
    Adventure::AddToCredit(100000 - Adventure::credit);
    RunSeconds(40);
    const GasCooker& cooker = *GasCooker::instance;
    ASSERT_EQ(cooker.GetPansNumber(), 4);
    int levels = 0;
    for (int i = 0; i < 4; ++i)
        levels += cooker.GetPan(i)->speedIndex;
    EXPECT_EQ(levels, 5);
    EXPECT_GE(Adventure::credit, 5000) << "plates served meanwhile add to it";
    EXPECT_EQ(log.Count("shop setup"), 1 + 9) << "one visit: opened, then nine purchases";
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

// A pause panel as the in-game screens will have it: its resume button hides it and
// lets the game go on.
class PausePanelStandIn : public Behaviour {
public:
    void Resume() {
        gameObject().SetActive(false);
        Game::gameplayPaused = false;
    }
};

TEST_F(AutoplayerTest, ItResumesAGameLeftOnThePausePanel) {
    Start("classic");
    RunSeconds(20);
    GameObject* inGame = engine->world().Find("InGameUI", true);
    ASSERT_NE(inGame, nullptr);
    GameObject& panel = engine->world().CreateObject("PausePanel", inGame);
    auto& standIn = panel.AddComponent<PausePanelStandIn>();
    GameObject& resume = engine->world().CreateObject("Resume", &panel);
    resume.transform.localPosition = {200, -150, 0};
    resume.AddComponent<UIImage>().size = {300, 110};
    resume.AddComponent<UIButton>().onClick.Add(
        Delegate<>::Bind<&PausePanelStandIn::Resume>(&standIn));
    Game::gameplayPaused = true;
    RunSeconds(3);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_EQ(autoplay->player().screen(), AutoplayScreen::Kitchen);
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

} // namespace
} // namespace fs
