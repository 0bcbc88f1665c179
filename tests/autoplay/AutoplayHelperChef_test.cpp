// The built-in player and the helper chef in a whole run: when the chef stands by the
// kitchen it is pressed, the plate at the front of the rail is chosen on the removal screen
// by pointer and thrown away, and the cooking goes on.
#include "autoplay/AutoplayHelperChef.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "support/AutoplayRun.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

class AutoplayHelperChefTest : public ::testing::Test, protected testing::AutoplayRun {
protected:
    // Both tutorials seen: this is about the chef, not the first game's lessons.
    void Start() { AutoplayRun::Start("classic", 3); }

    LogCapture log;
};

TEST_F(AutoplayHelperChefTest, PressesTheChefAndThrowsAwayTheFrontPlate) {
    Start();
    ASSERT_TRUE(RunUntil([] { return CookHelp::instance && CookHelp::instance->cookVisible; }, 60));
    // It waits for a second order on the rail: a lone one is never worth throwing away.
    ASSERT_TRUE(RunUntil([] { return CookHelpScreen::IsVisible; }, 60));
    ASSERT_GE(PlateManager::instance->GetFilledSlots(), 2);
    // The front plate that can still be chosen is the one that goes.
    Ref<Plate> chosen;
    ASSERT_TRUE(RunUntil(
        [&] {
            chosen = CookHelpScreen::plateToRemove;
            return static_cast<bool>(chosen);
        },
        5));
    const PlateManager& rail = *PlateManager::instance;
    for (std::size_t i = 0; i < rail.platesContainer->childCount(); ++i) {
        const Plate* p = rail.platesContainer->child(i).GetComponent<Plate>();
        if (p && p != chosen.get() && !p->IsCompleted() && !p->AlmostCompleted()) {
            EXPECT_GT(p->slotIndex, chosen->slotIndex);
        }
    }
    ASSERT_TRUE(RunUntil([] { return !CookHelpScreen::IsVisible; }, 5));
    EXPECT_FALSE(chosen);
    EXPECT_FALSE(CookHelp::instance->cookVisible);
    EXPECT_FALSE(Game::gameplayPaused);
    EXPECT_EQ(log.Count("GAME OVER"), 0);
}

} // namespace
} // namespace fs
