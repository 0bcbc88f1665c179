// A game lost by not serving: orders arrive at the mode's interval until the rail is full,
// the game ends once, no order follows, and the kitchen runs on behind the end panel.
#include "engine/Engine.h"
#include "engine/UI.h"
#include "engine/headless/HeadlessBackend.h"
#include "kitchen/Drawer.h"
#include "kitchen/DrawerGroup.h"
#include "support/KitchenHarness.h"

namespace fs {
namespace {

struct ModeCase {
    const char* mode;
    float interval; // seconds between the orders while nothing is served
};

class LostGame : public ::testing::TestWithParam<ModeCase>, public testing::KitchenHarness {
public:
    LostGame() {
        StartGame(GetParam().mode);
        Rail().OnPlateCreated.Add(Delegate<Plate*>::Bind<&LostGame::Arrived>(this));
        // The first order came in the game's first frame (the tick before the last one),
        // before anyone could listen.
        frames.push_back(Time::frameCount() - 2);
    }
    void Arrived(Plate*) { frames.push_back(Time::frameCount()); }
    std::vector<std::uint64_t> frames;
};

TEST_P(LostGame, OrdersArriveAtTheIntervalUntilTheRailIsFull) {
    const float interval = GetParam().interval;
    ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 60 * 120), 0);
    ASSERT_EQ(frames.size(), 5u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(static_cast<double>(frames[i] - frames[i - 1]), interval * 60, 1.0) << i;
    // The first two orders have one food.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Plates()[i]->requiredFoods.size(), 1u) << i;
    EXPECT_EQ(Rail().GetFilledSlots(), 5);
    EXPECT_EQ(log.Count("Final satisfaction: 0"), 1);
    EXPECT_EQ(log.Count("Final score: 0"), 1);
    EXPECT_EQ(headless->headlessAudio().PlayCount("Sounds/hurry_up"), 1);
    EXPECT_EQ(headless->headlessAudio().PlayCount("Sounds/new_plate"), 5);
    EXPECT_EQ(Object("PlateTimer").GetComponent<TextMesh>()->text, "0");
    EXPECT_TRUE(Object("EndGamePanel").activeSelf());
    EXPECT_FALSE(Game::gameplayPaused) << "the kitchen runs on behind the end panel";

    // It does: a food put into a pan (the end panel's backdrop takes every press, so as the
    // tutorial would: the drawer opened, the food selected, then the pan's check) cooks and burns.
    std::string drawer;
    SpotOf(FoodID::EGG, &drawer);
    auto* eggDrawer = Object("Drawer_" + drawer).GetComponent<Drawer>();
    eggDrawer->group->Select(eggDrawer);
    Tick();
    Food* egg = ShelfFood(FoodID::EGG);
    if (!PanIn(0)) GasCooker::instance->CreateAdventurePan(0, 0);
    Game::FoodSelected(egg);
    ASSERT_TRUE(PanIn(0)->CheckIfFoodCanBeThrown());
    TickSeconds(interval * 2);
    EXPECT_EQ(egg->GetState(), FoodState::BURNT);
    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_EQ(frames.size(), 5u) << "no order after the game over";
    EXPECT_EQ(Rail().spawnedPlatesCount, 5);
}

TEST_P(LostGame, ReplayAfterTheGameOverStartsARailThatFillsAtTheSamePace) {
    ASSERT_GE(TickUntil([&] { return log.Contains("GAME OVER"); }, 60 * 120), 0);
    const std::size_t firstGame = frames.size();
    const std::uint64_t start = Time::frameCount() + 1; // the frame of the release
    PressButton("Replay"); // in a frame, as a player does: the old plates go at its end
    ASSERT_GE(TickUntil([&] { return log.Count("GAME OVER") == 2; }, 60 * 120), 0);
    // Five orders again, the last one 4 intervals after the first: no slot is held by a plate
    // of the game before.
    EXPECT_EQ(frames.size() - firstGame, 5u);
    EXPECT_NEAR(static_cast<double>(frames.back() - start), GetParam().interval * 4 * 60, 6.0);
    EXPECT_EQ(Rail().GetFilledSlots(), 5);
    EXPECT_EQ(Plates().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Modes, LostGame,
                         ::testing::Values(ModeCase{"classic", 10.0f}, ModeCase{"relaxed", 18.0f},
                                           ModeCase{"adventure", 13.0f}),
                         [](const auto& row) { return std::string(row.param.mode); });

} // namespace
} // namespace fs
