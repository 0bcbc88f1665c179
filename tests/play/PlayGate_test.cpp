#include "game/Game.h"
#include "helpchef/CookHelpScreen.h"
#include "play/PlayGate.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// Two screens up at once: each release lifts only its own hold, in either order, and play
// runs again only when the last one goes.
TEST(PlayGate, PlayRunsOnlyOnceEveryHolderHasReleasedItsOwnHold) {
    for (const bool shopFirst : {true, false}) {
        PlayGate::Reset();
        PlayGate::HoldPlay(PlayHolder::Tutorial);
        PlayGate::HoldPlay(PlayHolder::Shop);
        PlayGate::ReleasePlay(shopFirst ? PlayHolder::Shop : PlayHolder::Tutorial);
        EXPECT_TRUE(Game::gameplayPaused) << "the other holder still holds play";
        EXPECT_TRUE(PlayGate::HoldsPlay(shopFirst ? PlayHolder::Tutorial : PlayHolder::Shop));
        PlayGate::ReleasePlay(PlayHolder::PausePanel); // holds nothing: changes nothing
        EXPECT_TRUE(Game::gameplayPaused);
        PlayGate::ReleasePlay(shopFirst ? PlayHolder::Tutorial : PlayHolder::Shop);
        EXPECT_FALSE(Game::gameplayPaused);
    }
    PlayGate::HoldPlay(PlayHolder::HelperChef);
    PlayGate::HoldPlay(PlayHolder::PausePanel);
    PlayGate::ReleaseAllPlay();
    EXPECT_FALSE(Game::gameplayPaused) << "a new game starts with nothing held";
    EXPECT_FALSE(PlayGate::HoldsPlay(PlayHolder::HelperChef));
}

// The game's own names read and write the gate's flags, so a Part that reads
// Tutorial::isOn and a kitchen that asks the gate never disagree.
TEST(PlayGate, TheKitchenIsThePlayersOnlyWhileNothingHoldsPlayOrTakesTheKitchen) {
    struct Row {
        const char* what;
        void (*set)();
    };
    const Row rows[] = {
        {"play held", [] { PlayGate::HoldPlay(PlayHolder::Shop); }},
        {"the tutorial runs", [] { PlayGate::TakeKitchen(PlayHolder::Tutorial); }},
        {"the helper chef's screen", [] { PlayGate::TakeKitchen(PlayHolder::HelperChef); }},
        {"Tutorial::isOn written", [] { Tutorial::isOn = true; }},
        {"CookHelpScreen::IsVisible written", [] { CookHelpScreen::IsVisible = true; }},
        {"Game::gameplayPaused written", [] { Game::gameplayPaused = true; }},
    };
    for (const Row& row : rows) {
        PlayGate::Reset();
        ASSERT_TRUE(PlayGate::PlayerMayTouchKitchen());
        row.set();
        EXPECT_FALSE(PlayGate::PlayerMayTouchKitchen()) << row.what;
    }
    PlayGate::Reset();
    PlayGate::TakeKitchen(PlayHolder::Tutorial);
    EXPECT_TRUE(Tutorial::isOn);
    EXPECT_TRUE(PlayGate::Scripted());
    EXPECT_FALSE(Game::gameplayPaused) << "taking the kitchen does not stop play";
    PlayGate::TakeKitchen(PlayHolder::Shop); // the shop only holds play
    PlayGate::GiveKitchenBack(PlayHolder::Tutorial);
    EXPECT_TRUE(PlayGate::PlayerMayTouchKitchen());
}

} // namespace
} // namespace fs
