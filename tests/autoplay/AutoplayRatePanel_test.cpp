// The built-in player never stays behind the rating panel, and never answers it: every
// answer would open a store page or a mail.
#include "autoplay/AutoplayBackend.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"
#include "social/SocialSystem.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TEST(AutoplayRatePanel, PutsThePanelOffAndGoesOnToPlay) {
    // The list of opened addresses is static, so what an earlier test left in it would fail the
    // last check here.
    Platform::ClearOpenedURLs();
    Random::Seed(7);
    auto store = std::make_unique<MemoryStore>();
    testing::MarkTutorialsSeen(*store);
    auto backend =
        std::make_unique<AutoplayBackend>(std::make_unique<HeadlessBackend>(), "classic", 7);
    // Taken while the pointer still owns the backend: the next line moves it into the engine and
    // leaves the pointer null. The reference is good for as long as the engine lives.
    AutoplayBackend& autoplay = *backend;
    Engine engine(std::move(backend), std::move(store));
    RegisterScenes(engine.world(), {});
    engine.world().LoadScene(kStartScene);
    for (int i = 0; i < 120 && !SocialSystem::Instance(); ++i)
        engine.Tick();
    SocialSystem* social = SocialSystem::Instance();
    ASSERT_NE(social, nullptr);
    social->OpenRatePanel();
    // Stops at the first tick in the kitchen, after 1200 ticks at most. Running out does not fail
    // by itself; the screen check below does that.
    for (int i = 0; i < 20 * 60 && autoplay.player().screen() != AutoplayScreen::Kitchen; ++i)
        engine.Tick();
    EXPECT_EQ(autoplay.player().screen(), AutoplayScreen::Kitchen);
    EXPECT_FALSE(social->rateCanvasAndroid->activeSelf());
    EXPECT_EQ(engine.store().GetInt("Rated", 0), 0) << "put off, not answered";
    EXPECT_TRUE(Platform::openedURLs().empty());
}

} // namespace
} // namespace fs
