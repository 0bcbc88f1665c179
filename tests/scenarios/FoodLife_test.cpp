// A food's life in a pan, by ticks, as the player starts it: dragged from the shelf into
// a pan, it cooks, becomes ready, burns at the rate of the mode and the pan.
#include "engine/Engine.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

struct Change {
    Food* food;
    FoodState state;
    std::uint64_t frame;
};

struct LifeCase {
    const char* mode;
    int speedIndex;      // the pan's level (adventure pans are bought)
    double readySeconds; // after landing
    double burntSeconds; // after becoming ready
};

class FoodLife : public ::testing::TestWithParam<LifeCase>, public testing::KitchenHarness {
public:
    FoodLife() { Food::OnStateChange.Add(Delegate<Food*>::Bind<&FoodLife::Record>(this)); }
    ~FoodLife() override {
        Food::OnStateChange.Remove(Delegate<Food*>::Bind<&FoodLife::Record>(this));
    }
    void Record(Food* f) { changes.push_back({f, f->GetState(), Time::frameCount()}); }
    std::vector<FoodState> StatesOf(Food* f) {
        std::vector<FoodState> out;
        for (const auto& c : changes)
            if (c.food == f) out.push_back(c.state);
        return out;
    }
    std::uint64_t FrameOf(Food* f, FoodState s) {
        for (const auto& c : changes)
            if (c.food == f && c.state == s) return c.frame;
        return 0;
    }
    std::vector<Change> changes;
};

TEST_P(FoodLife, CooksReadiesAndBurnsByTheTicksOfItsPan) {
    const LifeCase& c = GetParam();
    StartGame(c.mode);
    if (std::string(c.mode) == "adventure")
        GasCooker::instance->CreateAdventurePan(0, c.speedIndex);
    ASSERT_NE(PanIn(0), nullptr);
    EXPECT_EQ(PanIn(0)->speedIndex, c.speedIndex);

    OpenDrawerOf(FoodID::CHEESE); // cooks in 4 s at speed 1
    Food* cheese = ShelfFood(FoodID::CHEESE);
    ASSERT_NE(cheese, nullptr);
    Drag(cheese->transform().position(), PanAt(0));
    ASSERT_EQ(cheese->pan.get(), PanIn(0));
    EXPECT_EQ(ShelfFoods(FoodID::CHEESE).size(), 1u) << "the shelf is refilled at once";

    TickUntil([&] { return cheese->GetState() == FoodState::BURNT; }, 60 * 30);
    EXPECT_EQ(StatesOf(cheese), (std::vector<FoodState>{FoodState::PANTRY, FoodState::THROW_TO_PAN,
                                                        FoodState::COOKING, FoodState::COOKED_READY,
                                                        FoodState::BURNT}));
    const auto landed = FrameOf(cheese, FoodState::COOKING);
    const auto ready = FrameOf(cheese, FoodState::COOKED_READY);
    const auto burnt = FrameOf(cheese, FoodState::BURNT);
    // Float steps of 1/60 s may land on either side of the threshold.
    EXPECT_NEAR(static_cast<double>(ready - landed), c.readySeconds * 60, 1.0);
    EXPECT_NEAR(static_cast<double>(burnt - ready), c.burntSeconds * 60, 1.0);
    EXPECT_EQ(cheese->transform().gameObject().parent(), PanIn(0)->foodPosition.get());
    // The bar ran nearly to its end and keeps the last value before the food burnt.
    EXPECT_GT(PanIn(0)->currProgressValue, 0.99f);
    EXPECT_LT(PanIn(0)->currProgressValue, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, FoodLife,
                         ::testing::Values(LifeCase{"classic", 0, 4.0, 4.0},
                                           LifeCase{"relaxed", 0, 4.0, 8.0},
                                           LifeCase{"adventure", 3, 1.0, 1.0}),
                         [](const auto& row) { return std::string(row.param.mode); });

} // namespace
} // namespace fs
