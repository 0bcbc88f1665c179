// Every button of the menus and the in-game screens, pressed by pointer on the real scene,
// does what its screen promises: a button wired to the wrong operation fails here.
#include "adventure/Adventure.h"
#include "engine/Platform.h"
#include "support/KitchenHarness.h"

#include <functional>
#include <vector>

namespace fs {
namespace {

// Runs one parameterised test over a table of rows, each a list of taps and a check to run
// afterwards. The taps go in order to a fresh harness, so a row starts at the main menu and must
// name every button on the way to the one it tests. Checks read which objects are active and the
// static mode, pause and quit flags. The quit flag outlives a test, so the fixture resets it on
// both sides.
constexpr const char* kGameOver = "(game over)";

struct ButtonsCase {
    const char* name;
    std::vector<const char*> taps; // button names, or kGameOver
    std::function<void(testing::KitchenHarness&)> check;
};

class ScreenButtons : public ::testing::TestWithParam<ButtonsCase>, public testing::KitchenHarness {
public:
    // The constructor body runs after the harness base is built, so a quit request left by an
    // earlier test, or made during setup, is gone before the first tap.
    ScreenButtons() { Platform::ResetQuit(); }
    ~ScreenButtons() override { Platform::ResetQuit(); }
};

bool Shown(testing::KitchenHarness& k, const char* name) {
    return k.Object(name).activeInHierarchy();
}

TEST_P(ScreenButtons, DoWhatTheirScreenSays) {
    TickSeconds(0.2);
    for (const char* tap : GetParam().taps) {
        // Compared as std::string because comparing two const char* values would compare
        // addresses, not text. This step stands for the end of a game, which has no button to tap.
        if (std::string(tap) == kGameOver)
            Game::GameEnded();
        else
            TapWidget(tap);
    }
    GetParam().check(*this);
    // The row's name decides this check, so renaming the "Exit" row would make it fail here for
    // the quit it is meant to cause.
    if (std::string(GetParam().name) != "Exit") {
        EXPECT_FALSE(Platform::quitRequested());
    }
}

// Classic has no flag of its own: it is the mode where both flags are false. Passing both also
// catches a flag left on from another mode.
void InGame(testing::KitchenHarness& k, bool adventure, bool relaxed) {
    EXPECT_TRUE(Shown(k, "PlayingField"));
    EXPECT_TRUE(Shown(k, "InGameUI"));
    EXPECT_FALSE(Shown(k, "MainMenu"));
    EXPECT_FALSE(Shown(k, "NewGamePanel"));
    EXPECT_FALSE(Shown(k, "EndGamePanel"));
    EXPECT_EQ(Adventure::isEnabled, adventure);
    EXPECT_EQ(Relaxed::IsEnabled, relaxed);
}

void InMenu(testing::KitchenHarness& k) {
    EXPECT_TRUE(Shown(k, "MainMenu"));
    EXPECT_FALSE(Shown(k, "PlayingField"));
    EXPECT_FALSE(Shown(k, "PausePanel"));
    EXPECT_FALSE(Shown(k, "EndGamePanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenButtons,
    ::testing::Values(
        ButtonsCase{"NewGame",
                    {"NewGame"},
                    [](auto& k) {
                        EXPECT_TRUE(Shown(k, "NewGamePanel"));
                        EXPECT_TRUE(Shown(k, "MainMenu")) << "the menu stays under the panel";
                    }},
        ButtonsCase{"Back",
                    {"NewGame", "Back"},
                    [](auto& k) {
                        EXPECT_FALSE(Shown(k, "NewGamePanel"));
                        EXPECT_TRUE(Shown(k, "MainMenu"));
                    }},
        ButtonsCase{"Exit", {"Exit"}, [](auto&) { EXPECT_TRUE(Platform::quitRequested()); }},
        ButtonsCase{"Classic", {"NewGame", "Classic"}, [](auto& k) { InGame(k, false, false); }},
        ButtonsCase{"Relaxed", {"NewGame", "Relaxed"}, [](auto& k) { InGame(k, false, true); }},
        ButtonsCase{"Adventure", {"NewGame", "Adventure"}, [](auto& k) { InGame(k, true, false); }},
        ButtonsCase{"PauseButton",
                    {"NewGame", "Classic", "PauseButton"},
                    [](auto& k) {
                        EXPECT_TRUE(Shown(k, "PausePanel"));
                        EXPECT_TRUE(Game::gameplayPaused);
                    }},
        ButtonsCase{"Resume",
                    {"NewGame", "Classic", "PauseButton", "Resume"},
                    [](auto& k) {
                        EXPECT_FALSE(Shown(k, "PausePanel"));
                        EXPECT_FALSE(Game::gameplayPaused);
                        // Closing the pause panel is not enough: the playing field must still be
                        // up and the mode still classic.
                        InGame(k, false, false);
                    }},
        ButtonsCase{"QuitToMenu",
                    {"NewGame", "Classic", "PauseButton", "QuitToMenu", "LeaveGame"},
                    [](auto& k) { InMenu(k); }},
        ButtonsCase{"StayInGame",
                    {"NewGame", "Classic", "PauseButton", "QuitToMenu", "StayInGame"},
                    [](auto& k) {
                        // Declining to quit leads back to the pause panel, not into play, so the
                        // game must still be paused.
                        EXPECT_TRUE(Shown(k, "PausePanel"));
                        EXPECT_FALSE(Shown(k, "QuitQuestion"));
                        EXPECT_TRUE(Game::gameplayPaused);
                    }},
        ButtonsCase{"Replay",
                    {"NewGame", "Relaxed", kGameOver, "Replay"},
                    [](auto& k) { InGame(k, false, true); }},
        ButtonsCase{
            "Quit", {"NewGame", "Adventure", kGameOver, "Quit"}, [](auto& k) { InMenu(k); }}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
