/*
 * Follows a plate from the drawing of its order to its departure. An order fills requiredFoods;
 * foods thrown at the plate wait in incoming until they land, and AddFood then strikes them off
 * and collects their satisfaction. The last one pays the price, reports the mean score and frees
 * the rail slot, after which the plate rises and vanishes while the one behind moves up. The tests
 * enter this path at different points, often setting slot marks, satisfaction or the food list by
 * hand in place of the earlier steps.
 */
#include "adventure/Adventure.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameStats.h"
#include "support/KitchenHarness.h"

#include <algorithm>

namespace fs {
namespace {

// The size is a template parameter because the food tables are arrays of different types whenever
// their lengths differ.
template <std::size_t N> bool In(const std::array<FoodID, N>& table, FoodID id) {
    return std::find(table.begin(), table.end(), id) != table.end();
}

class PlateTest : public testing::KitchenFixture {
public:
    PlateTest() { StartGame("classic"); }
    // A food of the kind that lands with this satisfaction.
    Food& Served(FoodID id, float satisfaction) {
        // Setting the satisfaction directly skips the cooking, so a test can choose the exact
        // values that go into the plate's mean.
        Food& f = NewFood(id);
        f.satisfaction = satisfaction;
        return f;
    }
};

struct TwoFoodCase {
    // Stands for the draw from 0 to 99 that picks the kind of order; the foods within a table are
    // still drawn at random.
    int randVal;
    FoodID fixedSecond; // NONE: drawn from the meat-and-others table
    bool firstFromPotMush;
    // GoogleTest finds this friend by argument lookup and uses it to describe the row in a failure
    // message.
    friend void PrintTo(const TwoFoodCase& c, std::ostream* os) { *os << "randVal " << c.randVal; }
};

class TwoFoodTask : public PlateTest, public ::testing::WithParamInterface<TwoFoodCase> {};

TEST_P(TwoFoodTask, DrawsFromTheTablesOfItsRow) {
    const auto& c = GetParam();
    // The foods vary with the seed, so the row's rule is checked over forty different draws.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // Each seed needs a new plate, because creating an order adds to requiredFoods and does
        // not replace what is there.
        Plate& plate = NewPlate({0, 0, 0});
        plate.CreateTwoFoodTask(c.randVal);
        ASSERT_EQ(plate.requiredFoods.size(), 2u);
        const FoodID first = plate.requiredFoods[0], second = plate.requiredFoods[1];
        EXPECT_TRUE(c.firstFromPotMush ? In(Plate::FoodPlate_PotMush, first)
                                       : In(Plate::FoodPlate_MeatOthers, first));
        if (c.fixedSecond == FoodID::NONE)
            EXPECT_TRUE(In(Plate::FoodPlate_MeatOthers, second));
        else
            EXPECT_EQ(second, c.fixedSecond);
        world().Destroy(plate.gameObject());
    }
}

// The rows mark where the rule changes. Up to 69 both foods are drawn; from 70 the second is
// fixed. 84 still starts with meat-and-others and ends with bread, while 85 starts with
// pot-and-mushroom and goes back to tomato.
INSTANTIATE_TEST_SUITE_P(Rows, TwoFoodTask,
                         ::testing::Values(TwoFoodCase{0, FoodID::NONE, true},
                                           TwoFoodCase{69, FoodID::NONE, true},
                                           TwoFoodCase{70, FoodID::TOMATO, false},
                                           TwoFoodCase{75, FoodID::CABBAGE, false},
                                           TwoFoodCase{84, FoodID::BREAD, false},
                                           TwoFoodCase{85, FoodID::TOMATO, true},
                                           TwoFoodCase{90, FoodID::CABBAGE, true},
                                           TwoFoodCase{99, FoodID::BREAD, true}));

TEST_F(PlateTest, TheTutorialOrderIsAlwaysCheeseThenTomato) {
    Plate& plate = NewPlate({0, 0, 0});
    // -1 lies outside the 0 to 99 range of normal draws and selects the fixed order, so no seed is
    // needed.
    plate.CreateTwoFoodTask(-1);
    EXPECT_EQ(plate.requiredFoods, (std::vector<FoodID>{FoodID::CHEESE, FoodID::TOMATO}));
}

struct ThreeFoodCase {
    int randVal;
    FoodID third; // NONE: a second, different draw from meat-and-others
    // Chooses the table of the first food: FoodPlate_Veg if true, FoodPlate_PotMush if false. The
    // second comes from meat-and-others in both cases.
    bool firstFromVeg;
    friend void PrintTo(const ThreeFoodCase& c, std::ostream* os) {
        *os << "randVal " << c.randVal;
    }
};

class ThreeFoodTask : public PlateTest, public ::testing::WithParamInterface<ThreeFoodCase> {};

TEST_P(ThreeFoodTask, NeverAsksForOneKindTwice) {
    const auto& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        Plate& plate = NewPlate({0, 0, 0});
        plate.CreateThreeFoodTask(c.randVal);
        ASSERT_EQ(plate.requiredFoods.size(), 3u);
        const auto& f = plate.requiredFoods;
        EXPECT_TRUE(c.firstFromVeg ? In(Plate::FoodPlate_Veg, f[0])
                                   : In(Plate::FoodPlate_PotMush, f[0]));
        EXPECT_TRUE(In(Plate::FoodPlate_MeatOthers, f[1]));
        if (c.third == FoodID::NONE) {
            EXPECT_TRUE(In(Plate::FoodPlate_MeatOthers, f[2]));
            // Both foods come from the same table here, so two independent draws could match; the
            // order has to prevent that.
            EXPECT_NE(f[1], f[2]);
        } else {
            EXPECT_EQ(f[2], c.third);
        }
        world().Destroy(plate.gameObject());
    }
}

// 19 and 20 are the two sides of the step from a drawn third food to a fixed one. 79 and 80 are
// the two sides of the step that changes both the first table and the third food, from cabbage to
// bread.
INSTANTIATE_TEST_SUITE_P(Rows, ThreeFoodTask,
                         ::testing::Values(ThreeFoodCase{0, FoodID::NONE, false},
                                           ThreeFoodCase{19, FoodID::NONE, false},
                                           ThreeFoodCase{20, FoodID::TOMATO, false},
                                           ThreeFoodCase{40, FoodID::CABBAGE, false},
                                           ThreeFoodCase{79, FoodID::CABBAGE, false},
                                           ThreeFoodCase{80, FoodID::BREAD, true},
                                           ThreeFoodCase{99, FoodID::BREAD, true}));

TEST_F(PlateTest, AnOrderHoldsAtMostThreeFoods) {
    Plate& plate = NewPlate({0, 0, 0});
    // NONE takes no place, so this call leaves two foods. The second call adds the egg as the
    // third and drops the fish, because the order is then full.
    plate.CreateFullPlate(FoodID::POTATO, FoodID::NONE, FoodID::BEEF);
    plate.CreateFullPlate(FoodID::EGG, FoodID::FISH, FoodID::NONE);
    EXPECT_EQ(plate.requiredFoods,
              (std::vector<FoodID>{FoodID::POTATO, FoodID::BEEF, FoodID::EGG}));
}

struct CompletionCase {
    const char* name;
    std::vector<FoodID> order;
    // One value for each food in order, matched by index.
    std::vector<float> satisfactions;
    std::int32_t price;
    // The mean of the satisfactions: (0.45 + 0.75) / 2 = 0.6 for the first row and (0.5 + 0.6 +
    // 0.4) / 3 = 0.5 for the second.
    float score;
    const char* line;
};

class PlateCompletion : public PlateTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(PlateCompletion, PaysItsPriceAndReportsTheMeanSatisfaction) {
    const auto& c = GetParam();
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.SetSlot(3);
    // This plate was not brought in by the rail, so the test marks the slot itself. The check at
    // the end can then show that completing the order cleared the mark.
    Rail().slots[3].filled = true;
    plate.CreateFullPlate(c.order[0], c.order[1], c.order.size() > 2 ? c.order[2] : FoodID::NONE);
    EXPECT_EQ(plate.totalPrice, c.price);
    const std::string price = Game::FormatMoney(static_cast<float>(c.price));
    EXPECT_EQ(plate.priceText->text, price);
    // Credit and served count are compared with their values from before, so the test doesn't
    // depend on what they start from.
    const std::int32_t credit = Adventure::credit;
    const int served = Rail().completedPlatesCount;

    for (std::size_t i = 0; i < c.order.size(); ++i) {
        plate.AddFood(&Served(c.order[i], c.satisfactions[i]));
        // Each food must be struck off as it is added. For three foods the sizes left are 2, 1 and
        // 0.
        EXPECT_EQ(plate.requiredFoods.size(), c.order.size() - i - 1);
        EXPECT_EQ(plate.priceText->text, price) << "the price stays that of the whole order";
    }
    EXPECT_EQ(plate.foodNamesText->text, "");
    EXPECT_FLOAT_EQ(plate.cookTimeSum / static_cast<float>(plate.cookTimeSumFoodsCount), c.score);
    EXPECT_EQ(log.Count(c.line), 1);
    // The price is credited in this classic game too; payment is not limited to adventure mode.
    EXPECT_EQ(Adventure::credit, credit + c.price);
    EXPECT_EQ(Rail().completedPlatesCount, served + 1);
    EXPECT_TRUE(Rail().IsSlotEmpty(3)) << "the slot is freed in the same call";
    // The game's total receives the plate's mean once, not the satisfaction of each food. It
    // equals the score here because this is the first plate served.
    EXPECT_FLOAT_EQ(GameStats::satisfactionSum, c.score);
    EXPECT_EQ(headless->headlessAudio().PlayCount("Sounds/plate_done"), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, PlateCompletion,
                         ::testing::Values(CompletionCase{"TwoFoods",
                                                          {FoodID::POTATO, FoodID::BEEF},
                                                          {0.45f, 0.75f},
                                                          1700,
                                                          0.6f,
                                                          "Completed plate, score: 0.6"},
                                           CompletionCase{
                                               "ThreeFoods",
                                               {FoodID::MUSHROOM, FoodID::CHEESE, FoodID::BREAD},
                                               {0.5f, 0.6f, 0.4f},
                                               1500,
                                               0.5f,
                                               "Completed plate, score: 0.5"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlateTest, TheNamesListOnlyTheFoodsStillMissing) {
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.CreateFullPlate(FoodID::POTATO, FoodID::CHICKEN_LEG, FoodID::BREAD);
    EXPECT_EQ(plate.foodNamesText->text, "Potato\nChicken leg\nBread");
    // Taking the middle food shows that the remaining names keep their order and leave no blank
    // line.
    plate.AddFood(&Served(FoodID::CHICKEN_LEG, 0.5f));
    EXPECT_EQ(plate.foodNamesText->text, "Potato\nBread");
    plate.AddFood(&Served(FoodID::EGG, 0.5f)); // not on the order: ignored
    EXPECT_EQ(plate.requiredFoods.size(), 2u);
    // Only the chicken leg counts. A food that is not on the order must not enter the mean either.
    EXPECT_EQ(plate.cookTimeSumFoodsCount, 1);
}

TEST_F(PlateTest, TwoFoodsOfAKindInFlightAreBothAcceptedButOnlyOneIsTaken) {
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.CreateFullPlate(FoodID::TOMATO, FoodID::BEEF, FoodID::NONE);
    Food& one = NewFood(FoodID::TOMATO, {-3, 0, 0});
    Food& two = NewFood(FoodID::TOMATO, {-4, 0, 0});
    // A throw doesn't strike the food off the order; landing does. The tomato is therefore still
    // wanted when the second one is thrown, and both throws are accepted.
    ASSERT_TRUE(one.ThrowToPlate(&plate));
    EXPECT_FALSE(plate.AlmostCompleted()) << "the beef is not on its way";
    ASSERT_TRUE(two.ThrowToPlate(&plate));
    EXPECT_EQ(plate.incoming.size(), 2u);
    // Two foods are on their way and two are required, which is enough although neither is the
    // beef: the number counts, not the kind.
    EXPECT_TRUE(plate.AlmostCompleted());
    TickUntil([&] { return two.GetState() == FoodState::PLATE; }, 120);
    EXPECT_EQ(one.gameObject().parent(), plate.foodHolder.get());
    EXPECT_NE(two.gameObject().parent(), plate.foodHolder.get()) << "stays where it landed";
    // The rejected tomato stays in incoming after landing. With one food left on the order, that
    // single entry keeps AlmostCompleted true.
    EXPECT_EQ(plate.incoming.size(), 1u);
    EXPECT_EQ(plate.requiredFoods, std::vector<FoodID>{FoodID::BEEF});
    EXPECT_TRUE(plate.AlmostCompleted()) << "the second still counts as on its way";
}

TEST_F(PlateTest, APressWithASelectedFoodThrowsItUnlessPaused) {
    Plate& plate = NewPlate({0, 4.3f, 0});
    plate.CreateFullPlate(FoodID::TOMATO, FoodID::NONE, FoodID::NONE);
    Tick();
    Food* tomato = ShelfFood(FoodID::TOMATO);
    Game::FoodSelected(tomato);
    Game::gameplayPaused = true;
    // The paused tap must leave the selection alone as well: the second tap throws the tomato
    // without selecting it again.
    Tap(PlateAt(&plate));
    EXPECT_EQ(tomato->GetState(), FoodState::PANTRY);
    Game::gameplayPaused = false;
    Tap(PlateAt(&plate));
    EXPECT_EQ(tomato->GetState(), FoodState::THROW_TO_PLATE);
    EXPECT_EQ(Game::GetSelectedFood().get(), nullptr);
}

TEST_F(PlateTest, APlateWaitsWhilePausedAndMovesIntoTheSlotAheadWhenItFrees) {
    Plate* front = Plates().front();
    // Waits until the first order has come to rest at the front, so the heights and slots compared
    // below are settled.
    TickUntil([&] { return front->slotIndex == 0 && !front->moving; });
    Plate& behind = NewPlate(Rail().GetSlotPosition(1));
    // The slot index on the plate and the mark on the rail are separate records, and a plate
    // placed by hand needs both.
    behind.SetSlot(1);
    Rail().slots[1].filled = true;
    behind.CreateFullPlate(FoodID::EGG, FoodID::NONE, FoodID::NONE);
    Tick(5);
    EXPECT_EQ(behind.slotIndex, 1);
    // Emptying the list by hand skips AddFood and the slot release that goes with completion, so
    // the next line has to free the slot itself.
    front->requiredFoods.clear(); // served: it rises
    Rail().FreeSlot(0);
    Game::gameplayPaused = true;
    Tick(30);
    EXPECT_EQ(behind.slotIndex, 1);
    EXPECT_EQ(front->transform().position().y, Rail().GetSlotPosition(0).y);
    Game::gameplayPaused = false;
    // A single tick is enough for both reactions: the plate behind claims slot 0 and the served
    // one rises by 0.2.
    Tick();
    EXPECT_EQ(behind.slotIndex, 0);
    EXPECT_NEAR(front->transform().position().y, Rail().GetSlotPosition(0).y + 0.2f, 1e-4f);
    // A Ref turns false once its plate is destroyed. The raw pointer would give no sign of that
    // and must not be used after the wait.
    Ref<Plate> rising = front;
    TickUntil([&] { return !rising; }, 60);
    EXPECT_FALSE(rising) << "gone at the vanish height";
    TickUntil([&] { return !behind.moving; }, 60);
    EXPECT_EQ(behind.transform().position(), Rail().GetSlotPosition(0));
}

// Also in the frame that makes the plate: it is drawn before the plate's first update.
TEST(PlatePrice, IsShownInAdventureGamesOnlyFromTheFirstDrawnFrame) {
    for (const char* mode : {"classic", "relaxed", "adventure"}) {
        // Each mode gets its own harness, so no plate or mode flag carries over from the previous
        // game.
        testing::KitchenHarness k;
        k.StartGame(mode); // the first order arrives in this frame
        ASSERT_EQ(k.Plates().size(), 1u) << mode;
        Plate* plate = k.Plates().front();
        // Frame 0 is checked before the plate's first update and frame 1 after a tick, so the
        // update must not change the visibility chosen at creation.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(plate->priceText->gameObject().activeInHierarchy(),
                      std::string(mode) == "adventure")
                << mode << ", frame " << frame;
            k.Tick();
        }
        // The text is filled in for all three modes; classic and relaxed only hide it.
        EXPECT_EQ(plate->priceText->text, Game::FormatMoney(static_cast<float>(plate->totalPrice)));
    }
}

} // namespace
} // namespace fs
