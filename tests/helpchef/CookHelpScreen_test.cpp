// The helper chef's plate-removal screen on the real scene, by pointer: the chef is pressed,
// a plate on the rail is chosen and blinks with the remove button, and the plate is thrown
// away without pay or count; the rest of the kitchen stays still meanwhile.
#include "adventure/Adventure.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameStats.h"
#include "helpchef/CookHelp.h"
#include "support/KitchenHarness.h"

#include <cmath>

namespace fs {
namespace {

class CookHelpScreenTest : public ::testing::Test, public testing::KitchenHarness {
public:
    CookHelp& Help() { return *CookHelp::instance; }
    bool ScreenShown() { return Object("CookHelpScreen").activeInHierarchy(); }
    float PlateAlpha(Plate* p) { return p->plateImage->color.a; }
    float ButtonAlpha() { return Object("RemovePlate").GetComponent<UIImage>()->color.a; }
    // A classic game played until the chef is there, then the chef pressed.
    void OpenScreen() {
        StartGame("classic");
        ASSERT_GE(TickUntil([&] { return Help().cookVisible; }, 60 * 31), 0);
        TickSeconds(1); // walked in
        Tap(Object("Figure").transform.position());
        ASSERT_TRUE(log.Contains("Cook Help pressed"));
        ASSERT_TRUE(ScreenShown());
    }
    Plate* InSlot(int slot) {
        for (Plate* p : Plates())
            if (p->slotIndex == slot) return p;
        ADD_FAILURE() << "no plate in slot " << slot;
        return nullptr;
    }
};

TEST_F(CookHelpScreenTest, PressingTheChefPausesTheGameBehindTheScreen) {
    OpenScreen();
    EXPECT_TRUE(CookHelpScreen::IsVisible);
    EXPECT_TRUE(Game::gameplayPaused);
    EXPECT_TRUE(Object("ChefOverlay").activeInHierarchy());
    const float timer = Help().showUpTimer;
    const int plates = Rail().spawnedPlatesCount;
    TickSeconds(20);
    EXPECT_EQ(Help().showUpTimer, timer);
    EXPECT_EQ(Rail().spawnedPlatesCount, plates);
    EXPECT_EQ(ButtonAlpha(), 1.0f); // nothing chosen: nothing blinks
}

TEST_F(CookHelpScreenTest, RemovingTheChosenPlateFreesItsSlotWithoutPayOrCount) {
    OpenScreen();
    Ref<Plate> front = InSlot(0);
    Ref<Plate> behind = InSlot(1);
    ASSERT_TRUE(front && behind);
    const std::size_t plates = Plates().size();
    const int filled = Rail().GetFilledSlots();
    const std::int32_t credit = Adventure::credit;
    Tap(PlateAt(front.get()));
    ASSERT_TRUE(log.Contains("Plate to remove selected"));
    ASSERT_EQ(CookHelpScreen::plateToRemove.get(), front.get());

    PressButton("RemovePlate");
    EXPECT_FALSE(front);
    EXPECT_EQ(Plates().size(), plates - 1);
    EXPECT_EQ(Rail().GetFilledSlots(), filled - 1);
    EXPECT_EQ(Rail().completedPlatesCount, 0);
    EXPECT_EQ(GameStats::GetPlatesCount(), 0);
    EXPECT_EQ(Adventure::credit, credit);
    EXPECT_FALSE(log.ContainsPrefix("Completed plate"));
    // The screen is gone, the game goes on and the chef leaves until 30 s more of play.
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(CookHelpScreen::IsVisible);
    EXPECT_FALSE(Object("ChefOverlay").activeInHierarchy());
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_FALSE(Help().cookVisible);
    EXPECT_LT(Help().showUpTimer, 0.1f);
    // The plate behind takes the freed slot at once.
    EXPECT_EQ(behind->slotIndex, 0);
}

struct Choice {
    const char* name;
    int required; // foods the plate asks for
    int inFlight; // of them already flying to it
    bool chosen;
};

class PlateChoice : public CookHelpScreenTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(PlateChoice, OnlyAPlateThatStillWaitsForAFoodCanBeChosen) {
    OpenScreen();
    // A plate of our own on the free end of the rail.
    Plate& plate = NewPlate({-3.0f, 4.3f, 0});
    const FoodID kinds[] = {FoodID::TOMATO, FoodID::CHEESE};
    for (int i = 0; i < GetParam().required; ++i)
        plate.AddRequiredFood(kinds[i]);
    for (int i = 0; i < GetParam().inFlight; ++i)
        plate.PushIncoming(&NewFood(kinds[i], {-3.0f, 0, 0}));
    Tick();
    Tap(PlateAt(&plate));
    EXPECT_EQ(CookHelpScreen::plateToRemove.get() == &plate, GetParam().chosen);
    EXPECT_EQ(log.Contains("Plate to remove selected"), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Plates, PlateChoice,
                         ::testing::Values(Choice{"Completed", 0, 0, false},
                                           Choice{"EveryFoodInFlight", 1, 1, false},
                                           Choice{"OneOfTwoInFlight", 2, 1, true},
                                           Choice{"NothingInFlight", 1, 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CookHelpScreenTest, TheChosenPlateAndTheRemoveButtonBlinkInOppositePhase) {
    OpenScreen();
    Plate* first = InSlot(0);
    Plate* second = InSlot(1);
    ASSERT_TRUE(first && second);
    Tap(PlateAt(first));
    // Right after a choice the plate is clear and the button whole; the blink runs on frame
    // time, the game being paused. The tap's two ticks already advanced it twice.
    double t = CookHelpScreen::kHalfTurn + 2 * World::kTickSeconds;
    EXPECT_NEAR(CookHelpScreen::timeCounter, t, 1e-5);
    for (int ticks : {0, 47, 47, 92}) {
        Tick(ticks);
        t += ticks * World::kTickSeconds;
        EXPECT_NEAR(PlateAlpha(first), std::fabs(std::sin(t - CookHelpScreen::kHalfTurn)), 1e-3);
        EXPECT_NEAR(ButtonAlpha(), std::fabs(std::sin(t)), 1e-3);
    }
    EXPECT_LT(PlateAlpha(first), 0.05f); // π seconds on: clear again, the button whole
    EXPECT_GT(ButtonAlpha(), 0.95f);

    // A second choice shows the first whole again and restarts the blink with the new one.
    Tap(PlateAt(second));
    EXPECT_EQ(PlateAlpha(first), 1.0f);
    EXPECT_NEAR(CookHelpScreen::timeCounter, CookHelpScreen::kHalfTurn + 2 * World::kTickSeconds,
                1e-5);
    EXPECT_LT(PlateAlpha(second), 0.05f);
}

struct Closing {
    const char* name;
    bool backKey;
};

class ScreenClosing : public CookHelpScreenTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(ScreenClosing, LeavesEveryPlateAndTheChefAndResumesTheGame) {
    OpenScreen();
    Plate* front = InSlot(0);
    ASSERT_NE(front, nullptr);
    Tap(PlateAt(front));
    const std::size_t plates = Plates().size();
    if (GetParam().backKey) {
        headless->PressBack();
        Tick();
    } else {
        PressButton("CloseChefScreen");
    }
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(CookHelpScreen::IsVisible);
    EXPECT_EQ(CookHelpScreen::plateToRemove.get(), nullptr);
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_FALSE(Object("PausePanel").activeInHierarchy());
    EXPECT_EQ(Plates().size(), plates);
    EXPECT_EQ(PlateAlpha(front), 1.0f);
    EXPECT_EQ(ButtonAlpha(), 1.0f);
    EXPECT_TRUE(Help().cookVisible); // and it can be pressed again
    Tap(Object("Figure").transform.position());
    EXPECT_TRUE(ScreenShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, ScreenClosing,
                         ::testing::Values(Closing{"CloseButton", false}, Closing{"BackKey", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(CookHelpScreenTest, TheRemoveButtonWithoutAChoiceDoesNothing) {
    OpenScreen();
    const std::size_t plates = Plates().size();
    PressButton("RemovePlate");
    EXPECT_TRUE(ScreenShown());
    EXPECT_TRUE(Game::gameplayPaused);
    EXPECT_EQ(Plates().size(), plates);
}

TEST_F(CookHelpScreenTest, PauseFoodsAndPansDoNothingWhileTheScreenIsOpen) {
    OpenScreen();
    TapWidget("PauseButton");
    EXPECT_FALSE(Object("PausePanel").activeInHierarchy());
    Food* food = ShelfFood(FoodID::TOMATO);
    ASSERT_NE(food, nullptr);
    Drag(food->transform().position(), PanAt(0));
    Tap(PanRim(1));
    TickSeconds(1);
    EXPECT_EQ(food->GetState(), FoodState::PANTRY);
    EXPECT_EQ(PanIn(0)->food.get(), nullptr);
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
    EXPECT_TRUE(ScreenShown());
}

TEST_F(CookHelpScreenTest, AScreenHiddenWithTheGameLeavesNoModalKitchenForTheNext) {
    OpenScreen();
    Tap(PlateAt(InSlot(0)));
    Game::GoToMenu(); // not a road a player has while the screen is up, but nothing forbids it
    EXPECT_FALSE(CookHelpScreen::IsVisible);
    EXPECT_EQ(CookHelpScreen::plateToRemove.get(), nullptr);
    ChooseMode("classic");
    Tick();
    EXPECT_FALSE(Object("ChefOverlay").activeInHierarchy());
    OpenDrawerOf(FoodID::POTATO);
    Food* food = ShelfFood(FoodID::POTATO);
    ASSERT_NE(food, nullptr);
    Drag(food->transform().position(), PanAt(0));
    EXPECT_NE(food->GetState(), FoodState::PANTRY);
}

} // namespace
} // namespace fs
