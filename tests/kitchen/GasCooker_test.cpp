/*
 * Checks how many pans the cooker holds outside a game, at the start of each mode and after a
 * purchase in adventure mode. The tests take the cooker from its static instance, move the game on
 * with StartGame and ticks, then compare the pan count with what hangs in the slots.
 */
#include "support/KitchenHarness.h"

namespace fs {
namespace {

class GasCookerTest : public testing::KitchenFixture {
public:
    GasCooker& cooker() { return *GasCooker::instance; }
};

TEST_F(GasCookerTest, RegistersInTheMenuAndHoldsRegularPansAfterATenthOfASecond) {
    ASSERT_TRUE(GasCooker::instance) << "registered before any game";
    EXPECT_FALSE(Object("PlayingField").activeSelf()) << "while the field stays hidden";
    EXPECT_EQ(cooker().GetPansNumber(), 0);
    // The pans are not there at once: the count is 0 before this tick and 4 after it, so a test
    // that needs the menu's pans has to let time pass first.
    TickSeconds(0.1);
    EXPECT_EQ(cooker().GetPansNumber(), 4);
}

struct LayoutCase {
    const char* mode;
    int pans;
};

class CookerLayout : public ::testing::TestWithParam<LayoutCase>, public testing::KitchenHarness {};

TEST_P(CookerLayout, AGameStartsWithTheModesPans) {
    StartGame(GetParam().mode);
    GasCooker& cooker = *GasCooker::instance;
    Tick();
    EXPECT_EQ(cooker.GetPansNumber(), GetParam().pans);
    for (int i = 0; i < GetParam().pans; ++i) {
        ASSERT_NE(cooker.GetPan(i), nullptr);
        EXPECT_EQ(cooker.GetPan(i)->speedIndex, 0);
        EXPECT_EQ(cooker.GetPan(i)->gameObject().parent(),
                  cooker.panSlot[static_cast<std::size_t>(i)].get());
    }
    // Slot 2 gets one child where the mode brings four pans and none in adventure; a menu pan left
    // beside the new one would make it 2.
    EXPECT_EQ(Object("PanSlot_2").childCount(), static_cast<std::size_t>(GetParam().pans ? 1 : 0))
        << "the pans of the menu are gone";
}

INSTANTIATE_TEST_SUITE_P(Modes, CookerLayout,
                         ::testing::Values(LayoutCase{"classic", 4}, LayoutCase{"relaxed", 4},
                                           LayoutCase{"adventure", 0}),
                         [](const auto& row) { return std::string(row.param.mode); });

TEST_F(GasCookerTest, TheShopBuysIntoAnEmptySlotAndTheMenuClearsEverything) {
    StartGame("adventure");
    Pan* bought = cooker().CreateAdventurePan(2, 0);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(cooker().GetPan(2), bought);
    EXPECT_EQ(GasCooker::GetGamePan(2), bought);
    EXPECT_EQ(bought->speedIndex, 0);
    EXPECT_EQ(cooker().GetPansNumber(), 1);
    EXPECT_EQ(cooker().GetPan(7), nullptr) << "a bad index is no pan";
    Game::GoToMenu();
    Tick();
    EXPECT_EQ(cooker().GetPansNumber(), 0);
    EXPECT_EQ(Object("PanSlot_2").childCount(), 0u);
}

} // namespace
} // namespace fs
