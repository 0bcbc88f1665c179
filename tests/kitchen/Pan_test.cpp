/*
 * Drives the pan in slot 0 through its upgrades, its progress bar and the throwing of food onto
 * it. Some tests call the pan's methods directly and read the fields they change; others start a
 * classic game, select or drag a shelf food and tick until it lands. A pan counts as taken from
 * the moment it accepts a food, so a second food can be refused while the first still flies.
 */
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class PanTest : public testing::KitchenFixture {
public:
    PanTest() { TickSeconds(0.2); } // the cooker's regular pans are there
    Pan& pan() { return *PanIn(0); }
    bool FillShown() { return pan().progressBarColor->activeSelf(); }
    float MaskScale() { return pan().progressBarMask->transform.localScale.x; }
};

TEST_F(PanTest, NextPriceIsTheNextLevelsPriceHeldToTheTopLevel) {
    // Indexed by the current level: level 0 asks 10000 for level 1 and level 2 asks 20000 for
    // level 3. Level 3 has no next level and must repeat 20000 instead of reading past the last
    // price.
    const std::int32_t expected[] = {10000, 15000, 20000, 20000};
    for (int level = 0; level < 4; ++level) {
        pan().speedIndex = level;
        EXPECT_EQ(pan().NextPrice(), expected[level]) << level;
    }
}

TEST_F(PanTest, ThreeUpgradesReachTheTopAndAFourthChangesNothing) {
    for (int i = 1; i <= 4; ++i)
        pan().UpgradePan("Sprites/Kitchen/pan_speed" + std::to_string(std::min(i, 3)));
    EXPECT_EQ(pan().speedIndex, 3);
    EXPECT_EQ(pan().panSprite->sprite, "Sprites/Kitchen/pan_speed3");
    // The fourth call above passes pan_speed3 again, so the sprite alone would not show that it
    // was ignored. This marker does: it would turn into pan_speed0 if the next call wrote the
    // sprite.
    pan().panSprite->sprite = "kept";
    pan().UpgradePan("Sprites/Kitchen/pan_speed0");
    EXPECT_EQ(pan().speedIndex, 3);
    EXPECT_EQ(pan().panSprite->sprite, "kept");
}

struct ProgressCase {
    float value;
    float mask; // horizontal scale of the mask: the part still to come
    bool fillShown;
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << "progress " << c.value; }
};

class PanProgress : public PanTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(PanProgress, SetsTheMaskAndBlinksNearTheEndOfBurning) {
    pan().SetProgress(GetParam().value);
    // The mask is 1 minus the value, held to 0..1: 0.77 leaves 0.23, -0.2 leaves 1 and 1.3 leaves
    // 0. No tick passes before the draw, and the fill is shown at 0.75, hidden at 0.77 and shown
    // again at 0.79, so the blink follows from the value.
    pan().OnDraw();
    EXPECT_FLOAT_EQ(MaskScale(), GetParam().mask);
    EXPECT_EQ(FillShown(), GetParam().fillShown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PanProgress,
    ::testing::Values(ProgressCase{-0.2f, 1.0f, true}, ProgressCase{0.5f, 0.5f, true},
                      ProgressCase{0.75f, 0.25f, true}, ProgressCase{0.77f, 0.23f, false},
                      ProgressCase{0.79f, 0.21f, true}, ProgressCase{1.0f, 0.0f, true},
                      ProgressCase{1.3f, 0.0f, true}));

TEST_F(PanTest, TheCheckWobblesEveryTimeItGetsPastThePauseFlag) {
    StartGame("classic");
    auto wobbles = [&] { return pan().animator->TriggerCount("wobble"); };
    Game::gameplayPaused = true;
    Game::FoodSelected(ShelfFood(FoodID::POTATO));
    EXPECT_FALSE(pan().CheckIfFoodCanBeThrown());
    EXPECT_EQ(wobbles(), 0) << "paused: no wobble";
    Game::gameplayPaused = false;

    Game::FoodSelected(ShelfFood(FoodID::TOMATO)); // never fried
    EXPECT_FALSE(pan().CheckIfFoodCanBeThrown());
    EXPECT_EQ(wobbles(), 1);
    EXPECT_EQ(Game::GetSelectedFood().get(), ShelfFood(FoodID::TOMATO));

    Food* potato = ShelfFood(FoodID::POTATO);
    Game::FoodSelected(potato);
    EXPECT_TRUE(pan().CheckIfFoodCanBeThrown());
    EXPECT_EQ(wobbles(), 2);
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
    EXPECT_EQ(pan().food.get(), potato) << "taken while the food still flies";

    // The potato holds the pan, so the mushroom is refused, yet the wobble count still rises. The
    // wobble therefore tells nothing about whether a food was accepted; only the pause flag holds
    // it back.
    Game::FoodSelected(ShelfFood(FoodID::MUSHROOM));
    EXPECT_FALSE(pan().CheckIfFoodCanBeThrown());
    EXPECT_EQ(wobbles(), 3);
}

TEST_F(PanTest, ALandingFoodIsSeatedWithTheFrySoundAndTheBarAtZero) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    Game::FoodSelected(potato);
    ASSERT_TRUE(pan().CheckIfFoodCanBeThrown());
    EXPECT_FALSE(pan().progressObj->activeSelf());
    TickUntil([&] { return potato->GetState() == FoodState::COOKING; }, 120);
    int sizzles = 0; // one of the sizzles, picked at random
    for (const char* clip : {"Sounds/fry_1", "Sounds/fry_2", "Sounds/fry_3"})
        sizzles += headless->headlessAudio().PlayCount(clip);
    EXPECT_EQ(sizzles, 1);
    EXPECT_TRUE(pan().progressObj->activeSelf());
    EXPECT_EQ(potato->gameObject().parent(), pan().foodPosition.get());
    EXPECT_NEAR(potato->transform().localPosition.Length(), 0.0f, 1e-5f);
    EXPECT_EQ(pan().animator->TriggerCount("foodDrops"), 1);
    EXPECT_NEAR(MaskScale(), 1.0f, 0.01f);
    pan().RemoveFood();
    EXPECT_TRUE(pan().IsEmpty());
    EXPECT_FALSE(pan().progressObj->activeSelf());
}

TEST_F(PanTest, DirectThrowsAreRefusedWithTheirLogLines) {
    StartGame("classic");
    pan().ThrowFood(ShelfFood(FoodID::TOMATO));
    EXPECT_EQ(log.Count("Food does not need frying"), 1);
    Food* potato = ShelfFood(FoodID::POTATO);
    pan().ThrowFood(potato);
    Food* mushroom = ShelfFood(FoodID::MUSHROOM);
    // No tick has passed since the potato was thrown, so it has not landed. The pan must refuse
    // the mushroom all the same, and the refused food must keep its PANTRY state.
    mushroom->ThrowToPan(&pan());
    EXPECT_EQ(log.Count("Frying pan is not empty!"), 1);
    EXPECT_EQ(mushroom->GetState(), FoodState::PANTRY);
    EXPECT_EQ(pan().food.get(), potato);
}

TEST_F(PanTest, UpgradingWhileAFoodCooksSpeedsItUpAndKeepsItsProgress) {
    StartGame("classic");
    Food* potato = ShelfFood(FoodID::POTATO);
    Drag(potato->transform().position(), PanAt(0));
    Tick(60);
    const float before = potato->cookCurrTimer;
    pan().UpgradePan("Sprites/Kitchen/pan_speed1");
    Tick();
    // A frame lasts 1/60 s, so at level 1 the cooking timer gains two seconds per second.
    // Measuring from the earlier value also shows that the upgrade did not start the timer again
    // from zero.
    EXPECT_NEAR(potato->cookCurrTimer, before + 2.0f / 60, 1e-4f);
}

} // namespace
} // namespace fs
