// The back key and a lost window focus on every screen: one press acts on the topmost
// screen only, a game pauses as its pause button would, and only the menu alone quits.
#include "engine/Platform.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

// Paused, EndPanel and Tutorial are states of a running game, so Open reaches them by way of
// Playing.
enum class At { Menu, ModePanel, ScoresScreen, Playing, Paused, EndPanel, Tutorial };
enum class Signal { BackKey, FocusLost };

// One row of the table. The four bools after times describe the state once all the signals have
// been sent, not after each one.
struct KeyCase {
    const char* name;
    At screen;
    Signal signal;
    int times;
    bool quits;
    bool menu;      // the main menu is shown afterwards
    bool modePanel; // the mode panel is shown afterwards
    bool paused;    // the pause panel is shown and the game paused afterwards
};

// Each case gets its own kitchen from the harness, but the quit request lives in Platform and
// outlasts the fixture.
class BackKey : public ::testing::TestWithParam<KeyCase>, public testing::KitchenHarness {
public:
    // Cleared on both sides: a case that quits would otherwise fail the next one's check that
    // nothing has asked to quit yet, and would leave the request behind for other tests.
    BackKey() { Platform::ResetQuit(); }
    ~BackKey() override { Platform::ResetQuit(); }

    // Gets to a screen from the menu, by taps where there is a button for it. It returns void
    // because ASSERT_TRUE leaves the function with a plain return.
    void Open(At screen) {
        TickSeconds(0.2);
        switch (screen) {
        case At::Menu:
            return;
        case At::ModePanel:
            TapWidget("NewGame");
            return;
        case At::ScoresScreen:
            TapWidget("Scores");
            ASSERT_TRUE(Shown("ScoresScreen"));
            return;
        case At::Playing:
        case At::Paused:
        case At::EndPanel:
        case At::Tutorial:
            TapWidget("NewGame");
            TapWidget("Classic");
            break;
        }
        // At most one of these three applies; for Playing none does and the game is left running.
        if (screen == At::Paused) TapWidget("PauseButton");
        // The end is called directly, so no round has to be played out.
        if (screen == At::EndPanel) Game::GameEnded();
        // The flag alone is switched on over a Classic game.
        if (screen == At::Tutorial) Tutorial::isOn = true;
    }
    // Every signal gets a frame of its own, so a second press meets the screen the first one left:
    // with two presses on the mode panel, the first closes it and the second quits.
    void Send(Signal signal) {
        if (signal == Signal::BackKey)
            headless->PressBack();
        else
            headless->LoseFocus();
        Tick();
    }
    // An active object under an inactive parent counts as hidden.
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
};

// Three presses from Playing pause, resume and pause again, so that row expects paused.
TEST_P(BackKey, ActsOnTheTopmostScreenOnly) {
    const KeyCase& c = GetParam();
    Open(c.screen);
    // Opening the screen must not have asked to quit, or the check after the signals would prove
    // nothing.
    ASSERT_FALSE(Platform::quitRequested());
    for (int i = 0; i < c.times; ++i)
        Send(c.signal);
    EXPECT_EQ(Platform::quitRequested(), c.quits);
    EXPECT_EQ(Shown("MainMenu"), c.menu);
    EXPECT_EQ(Shown("NewGamePanel"), c.modePanel);
    EXPECT_EQ(Shown("PausePanel"), c.paused);
    // No row ends on the scores screen, so this needs no column.
    EXPECT_FALSE(Shown("ScoresScreen"));
    // The paused flag is compared only while the field is shown; in the menu rows the pause panel
    // alone is checked.
    if (Shown("PlayingField")) {
        EXPECT_EQ(Game::gameplayPaused, c.paused);
    }
}

// name, screen, signal, times, quits, menu, mode panel, paused
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKey,
    ::testing::Values(
        KeyCase{"MenuAloneQuits", At::Menu, Signal::BackKey, 1, true, true, false, false},
        KeyCase{"ModePanelOnlyCloses", At::ModePanel, Signal::BackKey, 1, false, true, false,
                false},
        KeyCase{"ModePanelThenMenuQuits", At::ModePanel, Signal::BackKey, 2, true, true, false,
                false},
        KeyCase{"ScoresScreenOnlyCloses", At::ScoresScreen, Signal::BackKey, 1, false, true, false,
                false},
        KeyCase{"ScoresScreenThenMenuQuits", At::ScoresScreen, Signal::BackKey, 2, true, true,
                false, false},
        KeyCase{"GamePauses", At::Playing, Signal::BackKey, 1, false, false, false, true},
        KeyCase{"PausePanelResumes", At::Paused, Signal::BackKey, 1, false, false, false, false},
        KeyCase{"PauseAndResumeAgain", At::Playing, Signal::BackKey, 3, false, false, false, true},
        KeyCase{"EndPanelStaysAsItIs", At::EndPanel, Signal::BackKey, 1, false, false, false,
                false},
        KeyCase{"TutorialIgnoresIt", At::Tutorial, Signal::BackKey, 1, false, false, false, false},
        KeyCase{"FocusLossInTheMenuDoesNothing", At::Menu, Signal::FocusLost, 1, false, true, false,
                false},
        KeyCase{"FocusLossPausesTheGame", At::Playing, Signal::FocusLost, 1, false, false, false,
                true},
        KeyCase{"FocusLossKeepsThePause", At::Paused, Signal::FocusLost, 2, false, false, false,
                true},
        KeyCase{"FocusLossLeavesTheEndPanel", At::EndPanel, Signal::FocusLost, 1, false, false,
                false, false},
        KeyCase{"FocusLossInTheTutorialAsTheButton", At::Tutorial, Signal::FocusLost, 1, false,
                false, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
