// Every picture a game draws is rasterised ahead, when its scene is set up, from what the
// scene holds then (hidden screens, templates, and the pictures a renderer is switched
// to). A picture first met on the frame path is rasterised inside that frame: a dropped
// frame. The built-in player plays an adventure while each frame's pictures are checked
// against what was foreseen.
#if FS_HAVE_SDL

#include "autoplay/AutoplayBackend.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/DrawList.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace fs {
namespace {

std::set<std::string> Pictures(const DrawList& list) {
    std::set<std::string> out;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Sprite) out.insert(c.resource);
    return out;
}

struct AdventureRun {
    std::unique_ptr<Engine> engine;
    explicit AdventureRun(std::uint64_t seed) {
        Random::Seed(seed);
        auto backend = std::make_unique<AutoplayBackend>(std::make_unique<HeadlessBackend>(),
                                                         "adventure", seed);
        auto store = std::make_unique<MemoryStore>();
        testing::MarkTutorialsSeen(*store);
        engine = std::make_unique<Engine>(std::move(backend), std::move(store));
        RegisterScenes(engine->world(), {});
        engine->world().LoadScene(kStartScene);
    }
};

TEST(ForeseenPictures, EveryPictureOfAnAdventureWasForeseenWhenItsSceneWasSetUp) {
    AdventureRun run(3);
    World& world = run.engine->world();
    const Vector2 screen = run.engine->screenSize();
    int scene = -1;
    std::set<std::string> foreseen;
    std::map<std::string, long long> missed; // picture: the first tick it was drawn on
    constexpr long long kTicks = 360 * 60;   // six minutes of play: the shop, adverts
    for (long long tick = 0; tick < kTicks; ++tick) {
        run.engine->Tick();
        if (world.activeScene() != scene) { // what the window backend does at that frame
            scene = world.activeScene();
            foreseen = Pictures(DrawList::BuildEverything(world, screen));
        }
        for (const std::string& p : Pictures(DrawList::Build(world, screen)))
            if (!foreseen.count(p)) missed.emplace(p, tick);
    }
    std::string list;
    for (const auto& [picture, tick] : missed)
        list += "\n  " + picture + " (first drawn on tick " + std::to_string(tick) + ")";
    EXPECT_TRUE(missed.empty()) << "drawn but not foreseen:" << list;
}

// Switches the player may make that the built-in player does not.
TEST(ForeseenPictures, TheGameSceneForeseesThePicturesItsRenderersSwitchTo) {
    AdventureRun run(1);
    World& world = run.engine->world();
    for (int i = 0; i < 10 && world.activeScene() != kGameScene; ++i)
        run.engine->Tick();
    ASSERT_EQ(world.activeScene(), kGameScene);
    const std::set<std::string> foreseen =
        Pictures(DrawList::BuildEverything(world, run.engine->screenSize()));
    for (const char* p :
         {"Sprites/UI/sound_off", "Sprites/UI/sound_on", "Sprites/UI/button_hover",
          "Sprites/UI/button_pressed", "Sprites/Kitchen/drawer_open", "Sprites/Kitchen/flame_b"})
        EXPECT_TRUE(foreseen.count(p)) << p;
}

} // namespace
} // namespace fs

#endif
