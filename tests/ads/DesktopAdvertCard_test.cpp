/*
 * Runs the game from its first scene with the desktop's own advert card as the SDK, and plays taps
 * and the back key against it. The timer's first look loads the card, leaving a finished game for
 * the menu shows it, and showing it uses up that load. The tests follow this path and check that
 * the card stays away from a running game and that its dismissal does not reach the menu below.
 * The SDK has to be installed before the start scene loads, because the timer starts it from
 * there.
 */
#include "ads/DesktopAdvertCard.h"

#include "ads/AdsBridge.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "game/Game.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// A fresh in-memory store with the tutorials marked as seen, so that a game started here is not
// held up by one. The caller owns it.
std::unique_ptr<KeyValueStore> TutorialsSeen() {
    auto store = std::make_unique<MemoryStore>();
    testing::MarkTutorialsSeen(*store);
    return store;
}

// The game as the program starts it: the first scene, the desktop's card as the SDK.
class DesktopAdvertCardTest : public ::testing::Test, public testing::EngineHarness {
protected:
    DesktopAdvertCardTest() : EngineHarness(TutorialsSeen()) {}
    void SetUp() override {
        AdsBridge::Install(sdk);
        RegisterScenes(world());
        world().LoadScene(kStartScene);
        // Time for the first scene to hand over to the game scene, where the tests begin.
        Tick(2);
    }
    // The quit request is static and outlives the fixture; left set, it would fail the back key
    // check of a later test.
    void TearDown() override { Platform::ResetQuit(); }

    // Finds the card even while it is hidden, whereas the lookup by tag in CardShown sees it only
    // when active.
    GameObject* CardObject() { return world().Find("AdvertCard", true); }
    bool CardShown() { return world().FindWithTag(AdvertCard::kTag) != nullptr; }
    bool Shown(const std::string& name) {
        const GameObject* o = world().Find(name, true);
        // Asks about the whole hierarchy, so a widget under a hidden panel counts as not shown.
        return o && o->activeInHierarchy();
    }
    // Takes the first active object of that name that has a RectWidget and maps its centre to the
    // screen. When there is none the test fails, but goes on with the origin instead of following
    // a null pointer.
    Vector2 ScreenPointOf(const std::string& name) {
        const RectWidget* widget = nullptr;
        world().ForEachActive([&](GameObject& o) {
            if (!widget && o.name == name) widget = o.GetComponent<RectWidget>();
        });
        EXPECT_NE(widget, nullptr) << "no widget " << name << " is shown";
        return widget
                   ? widget->canvas()->CanvasToScreen(widget->CanvasCenter(), engine->screenSize())
                   : Vector2{};
    }
    // Press and release get a frame each, so the game sees both edges of the tap.
    void TapScreen(Vector2 at) {
        headless->Press(at);
        Tick();
        headless->Release();
        Tick();
    }
    void Press(const std::string& name) { TapScreen(ScreenPointOf(name)); }
    // Has to start from the main menu. The game is ended by a direct call instead of being played
    // out, and the ticks on either side give the start and the end half a second to settle.
    void EndAGame(const std::string& modeButton) {
        Press("NewGame");
        Press(modeButton);
        Tick(30);
        Game::GameEnded();
        Tick(30);
    }

    std::shared_ptr<DesktopAdvertCard> sdk = std::make_shared<DesktopAdvertCard>();
};

TEST_F(DesktopAdvertCardTest, TheGameStartsThroughTheFirstSceneWithTheCardHidden) {
    EXPECT_EQ(world().activeScene(), kGameScene);
    EXPECT_TRUE(Shown("MainMenu"));
    ASSERT_NE(CardObject(), nullptr);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(sdk->IsInterstitialLoaded()) << "loaded before the timer's first look";
    Tick(150); // past the first look, 2 s after ready
    EXPECT_TRUE(sdk->IsInterstitialLoaded());
    EXPECT_FALSE(CardShown()) << "a loaded card waits for the break";
}

TEST_F(DesktopAdvertCardTest, LeavingAFinishedGameForTheMenuShowsTheCardOnceAndReplayDoesNot) {
    // Past the timer's first look, so one card is loaded and waiting.
    Tick(150);
    EndAGame("Classic");
    Press("Replay");
    EXPECT_FALSE(CardShown()) << "the card would cover a running game";
    Game::GameEnded();
    Tick(30);
    // Capturing starts only now, so the count covers this one press of Quit.
    LogCapture log;
    Press("Quit");
    EXPECT_TRUE(CardShown());
    EXPECT_TRUE(Shown("MainMenu")) << "the card is over the menu";
    EXPECT_EQ(log.Count("ADS: showing our own card"), 1);
    ASSERT_NE(CardObject(), nullptr);
    const auto* title =
        CardObject()->FindChild("CloseAdvert")->FindChild("Card")->FindChild("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<UIText>()->text, "Thanks for playing!");
    Press(AdvertCard::kCloseButton);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(sdk->IsInterstitialLoaded()) << "one card per load";
    // This second game lasts about a second, far less than the timer's pace, so no new look has
    // loaded another card.
    EndAGame("Classic");
    Press("Quit");
    EXPECT_FALSE(CardShown()) << "no second card before the next load";
}

// However the player dismisses it, the card goes and nothing beneath takes the gesture.
struct CloseCase {
    const char* name;
    bool backKey;
    const char* over; // the tap lands where this widget is beneath the card; none: a corner
};

class CardCloses : public DesktopAdvertCardTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CardCloses, OnAClickAnywhereOrTheBackKey) {
    Tick(150);
    // Worked out before the card opens, while the menu is still uncovered.
    const Vector2 at = GetParam().over ? ScreenPointOf(GetParam().over) : Vector2{3, 3};
    // Goes straight to the bridge, so no game has to be played to bring the card up.
    AdsBridge::ShowInterstitial();
    ASSERT_TRUE(CardShown());
    if (GetParam().backKey) {
        headless->PressBack();
        Tick();
    } else {
        TapScreen(at);
    }
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("NewGamePanel")) << "the tap went through to the menu";
    // On the bare menu the back key asks to quit, so a request here would mean that one press was
    // handled twice.
    EXPECT_FALSE(Platform::quitRequested()) << "the back key also reached the menu";
}

INSTANTIATE_TEST_SUITE_P(Gestures, CardCloses,
                         ::testing::Values(CloseCase{"BackKey", true, nullptr},
                                           CloseCase{"TopLeftCorner", false, nullptr},
                                           CloseCase{"OverTheNewGameButton", false, "NewGame"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Builds its own harness, because the fixture would install the card.
TEST(DesktopAdvertCardOff, WithoutAnSdkThereIsNeverACard) {
    testing::EngineHarness h(TutorialsSeen());
    AdsBridge::Install(nullptr); // what --no-ads installs
    RegisterScenes(h.world());
    h.world().LoadScene(kStartScene);
    h.Tick(200);
    EXPECT_EQ(h.world().activeScene(), kGameScene);
    EXPECT_EQ(h.world().Find("AdvertCard", true), nullptr);
    AdsBridge::ShowInterstitial();
    EXPECT_EQ(h.world().Find("AdvertCard", true), nullptr);
}

} // namespace
} // namespace fs
