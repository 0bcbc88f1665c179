// What the kitchen refuses, as the player meets it: the food jumps back home and nothing
// else changes; and the odd but documented re-throws of a food that is still in flight.
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class Refusals : public testing::KitchenFixture {
public:
    Refusals() {
        StartGame("classic");
        first = Plates().front();
    }
    // Two plates on the rail, standing still, both wanting cheese.
    void TwoPlatesWantingCheese() {
        ASSERT_GE(TickUntil([&] {
                      return Plates().size() == 2 && !Plates()[1]->moving &&
                             Plates()[1]->slotIndex == 1;
                  }),
                  0);
        for (Plate* p : Plates())
            p->AddRequiredFood(FoodID::CHEESE);
    }
    // Released at the plate's corner: a flight from the pan long enough to catch it.
    Vector3 CornerOf(Plate* p) { return PlateAt(p) + Vector3{-1.05f, -0.65f, 0}; }
    Plate* first = nullptr;
};

TEST_F(Refusals, ARawShelfFoodOntoAPlateJumpsBackHome) {
    first->AddRequiredFood(FoodID::CHEESE);
    OpenDrawerOf(FoodID::CHEESE);
    Food* cheese = ShelfFood(FoodID::CHEESE);
    const Vector3 home = cheese->transform().position();
    Drag(home, PlateAt(first));
    EXPECT_EQ(log.Count("THIS FOOD NEEDS FRYING"), 1);
    EXPECT_EQ(cheese->GetState(), FoodState::PANTRY);
    EXPECT_EQ(cheese->transform().position(), home);
    EXPECT_EQ(ShelfFoods(FoodID::CHEESE).size(), 1u) << "a refused throw makes nothing";
    EXPECT_TRUE(first->HasRequiredFood(FoodID::CHEESE));
    EXPECT_TRUE(cheese->boxCollider->enabled) << "it can be picked up again";
}

TEST_F(Refusals, AFoodOntoATakenPanJumpsBackAndThePanWobbles) {
    OpenDrawerOf(FoodID::POTATO);
    Food* first_ = ShelfFood(FoodID::POTATO);
    Drag(first_->transform().position(), PanAt(0));
    Food* second = ShelfFood(FoodID::POTATO);
    const Vector3 home = second->transform().position();
    const int wobbles = PanIn(0)->animator->TriggerCount("wobble");
    log.Clear();
    Drag(home, PanRim(0));
    EXPECT_EQ(second->GetState(), FoodState::PANTRY);
    EXPECT_EQ(second->transform().position(), home);
    EXPECT_EQ(PanIn(0)->food.get(), first_);
    EXPECT_EQ(PanIn(0)->animator->TriggerCount("wobble"), wobbles + 1);
    EXPECT_EQ(log.Count("collider=Pan"), 1);
    EXPECT_EQ(log.lines().size(), 1u) << "no refusal line: the pan refuses silently";
    EXPECT_EQ(ShelfFoods(FoodID::POTATO).size(), 1u);
}

TEST_F(Refusals, AFoodInFlightToOnePlateMayBeThrownToAnother) {
    TwoPlatesWantingCheese();
    Plate* far = Plates()[0];  // the front of the rail
    Plate* near = Plates()[1]; // the slot behind it, closer to the pan
    Food* cheese = CookUntilReady(FoodID::CHEESE, 3);
    Drag(cheese->transform().position(), CornerOf(near));
    ASSERT_EQ(cheese->GetState(), FoodState::THROW_TO_PLATE);
    ASSERT_EQ(cheese->plate.get(), near);

    // Caught in mid-air and dropped on the other plate.
    Drag(cheese->transform().position(), PlateAt(far));
    EXPECT_EQ(cheese->plate.get(), far);
    ASSERT_GE(TickUntil([&] { return cheese->GetState() == FoodState::PLATE; }, 120), 0);
    EXPECT_EQ(cheese->gameObject().parent(), far->foodHolder.get());
    EXPECT_FALSE(far->HasRequiredFood(FoodID::CHEESE));
    EXPECT_TRUE(near->HasRequiredFood(FoodID::CHEESE));
    EXPECT_EQ(near->incoming.size(), 1u) << "the first plate still counts it as on its way";
    EXPECT_EQ(ShelfFoods(FoodID::CHEESE).size(), 1u);
}

TEST_F(Refusals, AFoodInFlightToAPlateIsNotTakenByAnEmptyPan) {
    TwoPlatesWantingCheese();
    Plate* near = Plates()[1];
    Food* cheese = CookUntilReady(FoodID::CHEESE, 3);
    Drag(cheese->transform().position(), CornerOf(near));
    ASSERT_EQ(cheese->GetState(), FoodState::THROW_TO_PLATE);

    Drag(cheese->transform().position(), PanAt(0));
    EXPECT_TRUE(PanIn(0)->IsEmpty());
    EXPECT_EQ(cheese->plate.get(), near);
    EXPECT_EQ(ShelfFoods(FoodID::CHEESE).size(), 1u) << "no second cheese on its shelf spot";
    ASSERT_GE(TickUntil([&] { return cheese->GetState() == FoodState::PLATE; }, 120), 0);
    EXPECT_FALSE(near->HasRequiredFood(FoodID::CHEESE));
}

} // namespace
} // namespace fs
