// The built-in player and the helper chef in a whole run: when the chef stands by the
// kitchen it is pressed, the plate at the front of the rail is chosen on the removal screen
// by pointer and thrown away, and the cooking goes on.
#include "autoplay/AutoplayBackend.h"
#include "autoplay/AutoplayHelperChef.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "helpchef/CookHelp.h"
#include "helpchef/CookHelpScreen.h"
#include "orders/Plate.h"
#include "orders/PlateManager.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs {
namespace {

class AutoplayHelperChefTest : public ::testing::Test {
protected:
    void Start() {
        Random::Seed(3);
        auto inner = std::make_unique<HeadlessBackend>();
        auto backend = std::make_unique<AutoplayBackend>(std::move(inner), "classic", 3);
        auto store = std::make_unique<MemoryStore>();
        // Both tutorials seen: this is about the chef, not the first game's lessons.
        testing::MarkTutorialsSeen(*store);
        engine = std::make_unique<Engine>(std::move(backend), std::move(store));
        RegisterScenes(engine->world(), {});
        engine->world().LoadScene(kStartScene);
    }
    bool RunUntil(const std::function<bool()>& done, double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            if (done()) return true;
            engine->Tick();
        }
        return done();
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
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
