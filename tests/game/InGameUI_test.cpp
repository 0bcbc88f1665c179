// The pause button, the pause panel and a lost focus, played on the real scene by pointer.
#include "engine/Platform.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/ClassState.h"
#include "helpchef/CookHelpScreen.h"
#include "support/GameSceneFixture.h"
#include "support/KeepDeviceLanguage.h"
#include "support/KitchenHarness.h"
#include "tutorial/Tutorial.h"

namespace fs {
namespace {

class InGameUITest : public ::testing::Test, public testing::KitchenHarness {
public:
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    int PlatesSoFar() { return Rail().spawnedPlatesCount; }
};

struct PauseCase {
    const char* name;
    bool tutorialOn;
    bool helperScreenVisible;
    bool pauses;
};

class PauseButton : public InGameUITest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseButton, PausesTheKitchenUnlessTheTutorialOrTheHelperChefScreenIsUp) {
    StartGame("classic");
    // Both flags are set directly after the start, so the row decides the outcome without either
    // screen being opened.
    Tutorial::isOn = GetParam().tutorialOn;
    CookHelpScreen::IsVisible = GetParam().helperScreenVisible;
    TapWidget("PauseButton");
    EXPECT_EQ(Shown("PausePanel"), GetParam().pauses);
    EXPECT_EQ(Game::gameplayPaused, GetParam().pauses);
    if (!GetParam().pauses) return;

    // Nothing of the kitchen moves: the rail's next order never comes.
    const int plates = PlatesSoFar();
    TickSeconds(15);
    EXPECT_EQ(PlatesSoFar(), plates);
    TapWidget("Resume");
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_FALSE(Game::gameplayPaused);
    // TickUntil gives a negative result if the condition never holds. The limit of 60 × 15 ticks
    // is the same 15 seconds as the paused wait, which shows that an order would have come in that
    // time had the kitchen been running.
    EXPECT_GE(TickUntil([&] { return PlatesSoFar() > plates; }, 60 * 15), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseButton,
                         ::testing::Values(PauseCase{"Playing", false, false, true},
                                           PauseCase{"Tutorial", true, false, false},
                                           PauseCase{"HelperChefScreen", false, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The pause comes first because the tutorial flag would block the pause button too. Once the flag
// is off the same tap resumes, so the flag alone held it back.
TEST_F(InGameUITest, ResumeIsIgnoredWhileTheTutorialIsOn) {
    StartGame("classic");
    TapWidget("PauseButton");
    ASSERT_TRUE(Game::gameplayPaused);
    Tutorial::isOn = true;
    TapWidget("Resume");
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(Game::gameplayPaused);
    Tutorial::isOn = false;
    TapWidget("Resume");
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_FALSE(Game::gameplayPaused);
}

// Sees what the game has done by the time its game-ended event is raised.
class EndWatcher : public Behaviour {
public:
    // Set by the test after AddComponent, and needed before the event is raised, as Ended uses
    // both pointers without a null check.
    HeadlessAudio* audio = nullptr;
    GameObject* menu = nullptr;
    int raised = 0;
    // This and menuShown start at values the test rejects, so an event that never came cannot pass
    // for a good one.
    int gameOverSounds = -1;
    bool menuShown = true;
    void Awake() override { Game::onGameEnded.Add(Delegate<>::Bind<&EndWatcher::Ended>(this)); }
    void OnDestroy() override {
        // Removes the same binding that Awake added; left in place, the static event would still
        // point at a destroyed watcher.
        Game::onGameEnded.Remove(Delegate<>::Bind<&EndWatcher::Ended>(this));
    }
    void Ended() {
        ++raised;
        gameOverSounds = audio->PlayCount("Sounds/game_over");
        menuShown = menu->activeInHierarchy();
    }
};

TEST_F(InGameUITest, QuittingFromThePausePanelEndsTheGameBeforeTheMenuReturns) {
    StartGame("relaxed");
    auto& watcher = world().CreateObject("EndWatcher").AddComponent<EndWatcher>();
    watcher.audio = &headless->headlessAudio();
    watcher.menu = &Object("MainMenu");
    TapWidget("PauseButton");
    log.Clear();
    TapWidget("QuitToMenu");
    // Asked first: nothing has ended yet.
    EXPECT_TRUE(Shown("QuitQuestion"));
    EXPECT_EQ(watcher.raised, 0);
    EXPECT_TRUE(Shown("PlayingField"));
    TapWidget("LeaveGame");

    EXPECT_EQ(watcher.raised, 1);
    EXPECT_EQ(watcher.gameOverSounds, 1);
    EXPECT_FALSE(watcher.menuShown);
    EXPECT_TRUE(log.ContainsPrefix("Final score: "));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("PlayingField"));
    EXPECT_FALSE(Object("PausePanel").activeSelf());
    EXPECT_FALSE(Object("EndGamePanel").activeSelf());
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_EQ(Rail().GetFilledSlots(), 0);

    // The next game starts with no pause panel in the way, and its pause asks nothing yet.
    StartGame("classic");
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_FALSE(Game::gameplayPaused);
    TapWidget("PauseButton");
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(Shown("QuitQuestion"));
}

// Quit asks once; staying, by its button or by the back key, steps back to the pause panel
// with the game as it was, and a question left open never greets the next pause.
TEST_F(InGameUITest, TheQuestionBeforeLeavingStepsBackToThePausePanel) {
    StartGame("classic");
    TickSeconds(1);
    const int plates = Rail().GetFilledSlots();
    for (const bool byBackKey : {false, true}) {
        TapWidget("PauseButton");
        const float timer = Rail().nextPlateTimer;
        TapWidget("QuitToMenu");
        ASSERT_TRUE(Shown("QuitQuestion"));
        if (byBackKey) {
            headless->PressBack();
            Tick();
        } else {
            TapWidget("StayInGame");
        }
        EXPECT_FALSE(Shown("QuitQuestion")) << byBackKey;
        EXPECT_TRUE(Shown("PausePanel")) << "one step back, not out of the pause";
        EXPECT_TRUE(Game::gameplayPaused);
        EXPECT_TRUE(Shown("PlayingField"));
        EXPECT_EQ(Rail().nextPlateTimer, timer) << "the game stood still";
        TapWidget("Resume");
    }
    EXPECT_EQ(Rail().GetFilledSlots(), plates);
    EXPECT_EQ(log.Count("GAME OVER") + log.Count("Final score: 0"), 0);
}

TEST_F(InGameUITest, ALostFocusPausesAsTheButtonDoesUntilThePlayerResumes) {
    StartGame("classic");
    headless->LoseFocus();
    Tick();
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(Game::gameplayPaused);

    // Coming back to the window is no resume, and neither is losing the focus again.
    const int plates = PlatesSoFar();
    TickSeconds(10);
    headless->LoseFocus();
    TickSeconds(10);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_TRUE(Game::gameplayPaused);
    // Twenty seconds pass in all, more than the 15 in which a running rail brings an order.
    EXPECT_EQ(PlatesSoFar(), plates);

    TapWidget("Resume");
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_FALSE(Game::gameplayPaused);
}

struct QuestionSide {
    const char* name;
    DeviceLanguage language;
    bool rightToLeft;
};

class QuitQuestionSides : public ::testing::TestWithParam<QuestionSide> {
    testing::KeepDeviceLanguage language_;
};

TEST_P(QuitQuestionSides, LeavingIsReadFirstInTheLanguagesOwnDirection) {
    Platform::SetDeviceLanguage(GetParam().language);
    ResetClassState(); // the scene is built for the language, as at a start
    testing::GameSceneHarness game;
    GameObject& question = game.Object("QuitQuestion");
    auto x = [&question](const std::string& name) {
        return question.FindChild(name)->GetComponent<RectWidget>()->CanvasCenter().x;
    };
    EXPECT_EQ(x("LeaveGame") > x("StayInGame"), GetParam().rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitQuestionSides,
                         ::testing::Values(QuestionSide{"English", DeviceLanguage::English, false},
                                           QuestionSide{"Arabic", DeviceLanguage::Arabic, true}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
