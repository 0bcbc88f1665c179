// Classic: an order served start to finish through the drawer, a pan and the plate, and
// how well cooked a food is when it reaches the plate.
#include "engine/Engine.h"
#include "game/GameStats.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class ServeOrder : public testing::KitchenFixture {};

TEST_F(ServeOrder, TheFirstOrderIsServedThroughDrawerPanAndPlate) {
    StartGame("classic");
    ASSERT_EQ(Plates().size(), 1u) << "an empty rail calls the first order at once";
    Plate* plate = Plates().front();
    ASSERT_EQ(plate->requiredFoods.size(), 1u) << "the first two orders have one food";
    const FoodID wanted = plate->requiredFoods.front();

    OpenDrawerOf(wanted);
    Food* food = ShelfFood(wanted);
    ASSERT_NE(food, nullptr);
    if (food->NeedsFrying()) {
        Drag(food->transform().position(), PanAt(1));
        ASSERT_EQ(food->pan.get(), PanIn(1));
        ASSERT_GE(TickUntil([&] { return food->GetState() == FoodState::COOKED_READY; }), 0);
    }
    Drag(food->transform().position(), PlateAt(plate));
    // Released at its target, the food lands in the same frame.
    EXPECT_EQ(food->GetState(), FoodState::PLATE);
    EXPECT_TRUE(PanIn(1)->IsEmpty()) << "the pan lets the food go";

    EXPECT_EQ(log.Count("State plate"), food->NeedsFrying() ? 1 : 2);
    EXPECT_TRUE(log.ContainsPrefix("Completed plate, score: 0.5"));
    EXPECT_EQ(Rail().completedPlatesCount, 1);
    EXPECT_EQ(Object("PlateCounter").GetComponent<TextMesh>()->text, "1");
    EXPECT_EQ(GameStats::GetPlatesCount(), 1);
    EXPECT_TRUE(plate->IsCompleted());
    EXPECT_EQ(plate->foodNamesText->text, "");
    EXPECT_EQ(food->gameObject().parent(), plate->foodHolder.get());

    // The plate rises off the rail and is gone with its food; the rail calls the next order.
    Ref<Plate> served = plate;
    Ref<Food> eaten = food;
    ASSERT_GE(TickUntil([&] { return !served; }, 120), 0);
    EXPECT_FALSE(eaten);
    EXPECT_EQ(Plates().size(), 1u);
    EXPECT_EQ(Rail().spawnedPlatesCount, 2);
}

// The cheese (4 s) is held over the plate until its progress reaches the case's point,
// then released there.
struct ServeCase {
    const char* name;
    FoodState state;
    float progress; // of cooking (COOKING) or of burning (COOKED_READY)
    bool accepted;
    float satisfaction;
    const char* refusal;
};

class ServeAtProgress : public ::testing::TestWithParam<ServeCase>,
                        public testing::KitchenHarness {};

TEST_P(ServeAtProgress, TheSatisfactionIsTakenWhenThePlateAcceptsTheFood) {
    const ServeCase& c = GetParam();
    StartGame("classic");
    Plate* plate = Plates().front();
    plate->AddRequiredFood(FoodID::CHEESE);
    OpenDrawerOf(FoodID::CHEESE);
    Food* cheese = ShelfFood(FoodID::CHEESE);
    Drag(cheese->transform().position(), PanAt(2));
    ASSERT_GE(TickUntil([&] { return cheese->GetState() == FoodState::COOKING; }), 0);
    ASSERT_GE(TickUntil([&] { return plate->slotIndex == 0 && !plate->moving; }), 0);
    const Vector3 home = cheese->transform().position();
    auto progress = [&] {
        return cheese->GetState() == FoodState::COOKING ? cheese->cookCurrTimer / cheese->cookTime
                                                        : cheese->burnCurrTimer / cheese->cookTime;
    };
    auto reached = [&](float p) { return cheese->GetState() == c.state && progress() >= p; };
    // Picked up just before the point (a state change on the way would switch the food's
    // collider back on under the finger), held over the plate until the point, released.
    ASSERT_GE(TickUntil([&] { return reached(c.progress - 0.02f); }, 60 * 10), 0);
    PressAndMove(home, PlateAt(plate));
    ASSERT_GE(TickUntil([&] { return reached(c.progress); }, 60), 0);
    log.Clear();
    headless->Release();
    Tick();

    if (c.accepted) {
        EXPECT_EQ(cheese->GetState(), FoodState::PLATE);
        EXPECT_NEAR(cheese->GetFoodSatisfaction(), c.satisfaction, 0.01f);
        EXPECT_TRUE(PanIn(2)->IsEmpty());
    } else {
        EXPECT_EQ(log.Count(c.refusal), 1);
        EXPECT_EQ(cheese->GetState(), c.state);
        EXPECT_NEAR(cheese->transform().position().y, home.y, 0.1f) << "back to the pan";
        EXPECT_FLOAT_EQ(cheese->GetFoodSatisfaction(), 0.5f) << "not taken";
        EXPECT_TRUE(plate->HasRequiredFood(FoodID::CHEESE));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cheese, ServeAtProgress,
    ::testing::Values(ServeCase{"Cooked79", FoodState::COOKING, 0.79f, false, 0,
                                "THIS FOOD IS NOT YET READY"},
                      ServeCase{"Cooked80", FoodState::COOKING, 0.80f, true, 0.40f, ""},
                      ServeCase{"JustReady", FoodState::COOKED_READY, 0.0f, true, 0.505f, ""},
                      ServeCase{"HalfBurning", FoodState::COOKED_READY, 0.5f, true, 0.75f, ""},
                      ServeCase{"Burnt", FoodState::BURNT, 0.0f, false, 0, "THIS FOOD IS BURNT"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs
