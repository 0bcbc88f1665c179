/*
 * Presses drawers and checks that the open one shows its shelf while the others stay shut and
 * hidden. The drawer's look and its shelf are read apart, one from the animator's flag and the
 * other from the holder object, so they cannot drift out of step unnoticed. Later tests take foods
 * off a shelf and check what is left behind: a replacement in the same spot, and a travelling food
 * that no longer depends on its old shelf.
 */
#include "engine/Animator.h"
#include "kitchen/DrawerGroup.h"
#include "kitchen/Pantry.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class DrawerGroupTest : public testing::KitchenFixture {
public:
    bool Open(const std::string& name) {
        return Object("Drawer_" + name).GetComponent<Animator>()->GetBool("opened");
    }
    bool Shown(const std::string& name) { return Object("Holder_" + name).activeSelf(); }
    std::string Label() {
        return Object("SelectedFood").FindChild("Text")->GetComponent<TextMesh>()->text;
    }
};

TEST_F(DrawerGroupTest, TheFirstDrawerOpensATenthOfASecondAfterTheStart) {
    EXPECT_FALSE(Open("Veggies"));
    TickSeconds(0.1);
    EXPECT_TRUE(Open("Veggies"));
    EXPECT_FALSE(Open("Meat"));
    EXPECT_FALSE(Open("Others"));
    EXPECT_TRUE(Shown("Veggies"));
    EXPECT_FALSE(Shown("Meat"));
    EXPECT_FALSE(Shown("Others"));
}

TEST_F(DrawerGroupTest, AnotherDrawerClearsTheSelectionAndSwapsTheShelves) {
    StartGame("classic");
    Tap(ShelfFood(FoodID::POTATO)->transform().position());
    ASSERT_EQ(Label(), "Potato");
    OpenDrawerOf(FoodID::TOMATO); // the open one: nothing changes
    EXPECT_NE(Game::GetSelectedFood().get(), nullptr);
    EXPECT_EQ(Label(), "Potato");

    EXPECT_EQ(ShelfFoods(FoodID::BEEF).size(), 0u) << "a shelf fills when first shown";
    OpenDrawerOf(FoodID::BEEF);
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(Open("Meat"));
    EXPECT_FALSE(Open("Veggies"));
    EXPECT_TRUE(Shown("Meat"));
    EXPECT_FALSE(Shown("Veggies"));
    EXPECT_EQ(ShelfFoods(FoodID::BEEF).size(), 1u);
}

TEST_F(DrawerGroupTest, WhilePausedDrawersIgnorePressesButNotDuringTheTutorial) {
    StartGame("classic");
    Game::gameplayPaused = true;
    OpenDrawerOf(FoodID::BEEF);
    EXPECT_FALSE(Open("Meat"));
    Game::gameplayPaused = false;
    // The pause is lifted first, so this press meets the tutorial flag alone. The earlier refused
    // press must leave nothing behind that would hold the drawer shut.
    Tutorial::isOn = true;
    OpenDrawerOf(FoodID::BEEF);
    Tutorial::isOn = false;
    EXPECT_TRUE(Open("Meat"));
}

TEST_F(DrawerGroupTest, TheFirstFoodIsSimplyThereAndEveryReplacementPopsUp) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    EXPECT_EQ(potato->animator->TriggerCount("showup"), 0);
    EXPECT_EQ(potato->foodGenerator.get(), SpotOf(FoodID::POTATO).GetComponent<FoodGenerator>());
    Drag(potato->transform().position(), PanAt(0));
    EXPECT_EQ(potato->gameObject().parent(), PanIn(0)->foodPosition.get());
    // The first potato now hangs under the pan, so the same lookup finds its replacement.
    Food* next = ShelfFood(FoodID::POTATO);
    ASSERT_NE(next, potato);
    EXPECT_EQ(next->gameObject().GetComponent<Animator>()->TriggerCount("showup"), 1);
    EXPECT_EQ(next->transform().position(), SpotOf(FoodID::POTATO).transform.position());
}

TEST_F(DrawerGroupTest, AFoodOffItsShelfBelongsToThePantryUntilItLands) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    Game::FoodSelected(potato);
    ASSERT_TRUE(PanIn(0)->CheckIfFoodCanBeThrown());
    EXPECT_EQ(potato->gameObject().parent(), &Pantry::instance->gameObject());
    OpenDrawerOf(FoodID::BEEF); // hiding its old shelf does not hide it
    // activeInHierarchy also counts the parents: a potato still under the closed drawer's holder
    // would vanish in mid-flight.
    EXPECT_TRUE(potato->gameObject().activeInHierarchy());
}

} // namespace
} // namespace fs
