/*
 * Plays whole games on the game scene: a mode is chosen, the mode flags, pause flag, credit and
 * visible screens are checked, and the game is then ended, left for the menu or restarted. Game,
 * Adventure, Relaxed and GameStats hold this state statically, so a value set by one step is still
 * there for the next unless that step writes it.
 */
#include "adventure/Adventure.h"
#include "game/EndGameUI.h"
#include "game/GameStats.h"
#include "game/NewGamePanel.h"
#include "game/Relaxed.h"
#include "kitchen/Food.h"
#include "support/GameSceneFixture.h"

namespace fs {
namespace {

class GameTest : public testing::GameSceneFixture {
public:
    // True only if the object and all its parents are active, so a panel under a hidden parent
    // counts as not shown.
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
};

struct ModeCase {
    const char* mode;
    bool adventure;
    bool relaxed;
};

class GameModes : public GameTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GameModes, StartingAGameSetsTheFlagsCreditAndScreens) {
    Adventure::AddToCredit(777); // money of an earlier game never carries over
    // Raised on purpose, so the check below proves that the start clears it.
    Game::gameplayPaused = true;
    ChooseMode(GetParam().mode);
    EXPECT_EQ(Adventure::isEnabled, GetParam().adventure);
    EXPECT_EQ(Relaxed::IsEnabled, GetParam().relaxed);
    EXPECT_FALSE(Game::gameplayPaused);
    if (GetParam().adventure) {
        EXPECT_EQ(Adventure::credit, Adventure::kStartCredit);
        EXPECT_EQ(Adventure::totalCredit, Adventure::kStartCredit);
    }
    EXPECT_EQ(Shown("CreditPanel"), GetParam().adventure);
    EXPECT_TRUE(Shown("PlayingField"));
    EXPECT_TRUE(Shown("InGameUI"));
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("NewGamePanel"));
    EXPECT_EQ(GameStats::GetPlatesCount(), 0);

    Game::GoToMenu();
    EXPECT_EQ(Adventure::isEnabled, GetParam().adventure); // a restart repeats the mode
    EXPECT_EQ(Relaxed::IsEnabled, GetParam().relaxed);
    EXPECT_FALSE(Shown("PlayingField"));
    EXPECT_FALSE(Shown("InGameUI"));
    EXPECT_TRUE(Shown("MainMenu"));

    // Moves the credit off its start value, without which the check after the restart would pass
    // even if nothing were reset.
    Adventure::AddToCredit(333);
    Game::RestartCurrentGame();
    EXPECT_EQ(Adventure::isEnabled, GetParam().adventure);
    EXPECT_EQ(Relaxed::IsEnabled, GetParam().relaxed);
    EXPECT_TRUE(Shown("PlayingField"));
    if (GetParam().adventure) {
        EXPECT_EQ(Adventure::credit, Adventure::kStartCredit) << "a replay starts afresh";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GameModes,
                         ::testing::Values(ModeCase{"classic", false, false},
                                           ModeCase{"relaxed", false, true},
                                           ModeCase{"adventure", true, false}),
                         [](const auto& row) { return std::string(row.param.mode); });

// Starting an adventure does not write the relaxed flag, while a classic start clears it. Both
// flags can therefore be on at once, and code that tests for relaxed play must not take it to rule
// adventure out.
TEST_F(GameTest, AdventureLeavesTheRelaxedFlagAsItWas) {
    ChooseMode("relaxed");
    Game::GoToMenu();
    ChooseMode("adventure");
    EXPECT_TRUE(Relaxed::IsEnabled);
    EXPECT_TRUE(Adventure::isEnabled);
    Game::GoToMenu();
    ChooseMode("classic");
    EXPECT_FALSE(Relaxed::IsEnabled);
}

TEST_F(GameTest, GameEndedLogsTheFinalStatisticsAndShowsThemOnTheEndPanel) {
    ChooseMode("classic");
    // Two plates at 0.4 give level 80, and 80 × 2 / 10 = 16 for the score.
    GameStats::AddNewCompletedPlate(0.4f);
    GameStats::AddNewCompletedPlate(0.4f);
    Game::GameEnded();
    EXPECT_EQ(log.Count("Final satisfaction: 80"), 1);
    EXPECT_EQ(log.Count("Final score: 16"), 1);
    EXPECT_TRUE(Shown("EndGamePanel"));
    auto& end = *Object("EndGamePanel").GetComponent<EndGameUI>();
    EXPECT_EQ(end.textOrdersCount->text, "2");
    EXPECT_EQ(end.textSatisfaction->text, "80 %");
    EXPECT_EQ(end.textFinalScore->text, "16");
    // The tutorial's game-ended handler clears the flag again: the kitchen runs on.
    EXPECT_FALSE(Game::gameplayPaused);
    Game::GoToMenu();
    EXPECT_FALSE(Shown("EndGamePanel"));
}

TEST_F(GameTest, PauseFlagWritersAndGoToMenuLeavesIt) {
    ChooseMode("classic");
    EXPECT_FALSE(Game::gameplayPaused);
    Game::gameplayPaused = true; // as the pause button does
    Game::GoToMenu();
    EXPECT_TRUE(Game::gameplayPaused); // the menu leaves it; the next start clears it
    ChooseMode("adventure");
    EXPECT_FALSE(Game::gameplayPaused);
}

TEST_F(GameTest, EndingAGameClearsTheSelection) {
    ChooseMode("classic");
    GameObject& o = world().CreateObject("food");
    Food& food = o.AddComponent<Food>();
    Game::FoodSelected(&food);
    EXPECT_EQ(Game::GetSelectedFood().get(), &food);
    Game::GameEnded();
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
}

TEST_F(GameTest, CommandLineModeStartsAsAPlayerWouldAfterHalfASecond) {
    // A fresh scene with --mode adventure.
    engine.reset();
    // The fixture's own engine is released first, so two scenes never share the static game state.
    testing::GameSceneHarness fresh(SceneOptions{"adventure", 0.5});
    // At 60 ticks a second the half-second delay is 30 ticks: after 19 the field is still hidden,
    // and after 39 it is shown.
    fresh.Tick(19);
    EXPECT_FALSE(fresh.world().Find("PlayingField", true)->activeSelf());
    fresh.Tick(20);
    EXPECT_TRUE(fresh.world().Find("PlayingField", true)->activeSelf());
    EXPECT_TRUE(Adventure::isEnabled);
    EXPECT_EQ(Adventure::credit, Adventure::kStartCredit);
}

} // namespace
} // namespace fs
