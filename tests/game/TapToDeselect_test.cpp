// A food left selected can be put down: a tap on the bare counter, or the back key while no
// panel is open; that first back key only clears the selection, the next one pauses.
#include "engine/Collider.h"
#include "engine/World.h"
#include "kitchen/Pantry.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class PutFoodDown : public testing::KitchenFixture {
public:
    PutFoodDown() {
        StartGame("classic");
        OpenDrawerOf(FoodID::POTATO);
        potato = ShelfFood(FoodID::POTATO);
        Tap(potato->transform().position());
    }
    bool Selected() { return Game::GetSelectedFood().get() == potato; }
    bool Paused() { return Object("PausePanel").activeInHierarchy() && Game::gameplayPaused; }
    std::string Label() { return Pantry::instance->selectedFoodText->text; }
    void Back() {
        headless->PressBack();
        Tick();
    }
    // Counter in front of the cooker: no food, pan, plate, drawer or bin is there.
    Vector3 BareCounter() { return {3.0f, -5.6f, 0}; }
    Food* potato = nullptr;
};

TEST_F(PutFoodDown, ATapOnTheBareCounterClearsTheSelection) {
    ASSERT_TRUE(Selected());
    ASSERT_FALSE(Label().empty());
    ASSERT_EQ(Physics2D::OverlapPoint(world(), BareCounter().xy()), nullptr);
    Tap(BareCounter());
    EXPECT_FALSE(Game::GetSelectedFood());
    EXPECT_EQ(Label(), "") << "the name label goes with it";
    EXPECT_FALSE(Paused());
    // The next tap on the food selects it again, as before.
    Tap(potato->transform().position());
    EXPECT_TRUE(Selected());
}

TEST_F(PutFoodDown, ATapOnTheKitchenOrDuringTheTutorialKeepsTheSelection) {
    Tap(Object("Drawer_Veggies").transform.position()); // the open drawer again
    EXPECT_TRUE(Selected());
    Tutorial::isOn = true; // the tutorial leads the hand itself
    Tap(BareCounter());
    EXPECT_TRUE(Selected());
}

TEST_F(PutFoodDown, TheBackKeyPutsTheFoodDownFirstAndPausesNext) {
    Back();
    EXPECT_FALSE(Game::GetSelectedFood());
    EXPECT_FALSE(Paused());
    Back();
    EXPECT_TRUE(Paused());
    Back();
    EXPECT_FALSE(Paused()) << "the pause panel resumes on the back key, as before";
}

TEST_F(PutFoodDown, WithThePausePanelOpenTheBackKeyResumesAndKeepsTheFood) {
    TapWidget("PauseButton");
    ASSERT_TRUE(Paused());
    Tap(BareCounter()); // the panel takes the press
    Back();
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Selected());
}

} // namespace
} // namespace fs
