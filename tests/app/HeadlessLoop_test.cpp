#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Loops.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Relaxed.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"
#include "support/TutorialsSeen.h"

namespace fs {
namespace {

class HeadlessLoopTest : public testing::EngineFixture {};

TEST_F(HeadlessLoopTest, UntilGameOverStopsThreeSecondsAfterTheGameEnds) {
    // A bound of its own, so a game that never ends fails here in seconds instead of
    // running on until the test's timeout (a classic game left alone ends in about a minute).
    auto parsed = ParseCommandLine(
        {"--headless", "--mode", "classic", "--until-game-over", "--frames", "9000"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const Options options = std::get<Options>(parsed);
    EXPECT_TRUE(options.untilGameOver);

    Random::Seed(1);
    testing::MarkTutorialsSeen(engine->store());
    RegisterScenes(world(), SceneOptionsFrom(options));
    world().LoadScene(kStartScene);
    LogCapture log;
    std::uint64_t overAt = 0;
    const int sink = Log::AddSink([&](std::string_view line) {
        if (line == "GAME OVER") overAt = world().frameCount() + 1; // after that frame
    });
    EXPECT_EQ(RunHeadlessLoop(*engine, options), 0);
    Log::RemoveSink(sink);

    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_EQ(log.Count("Final satisfaction: 0"), 1);
    EXPECT_EQ(log.Count("Final score: 0"), 1);
    ASSERT_GT(overAt, 0u) << "no game over within the bound";
    EXPECT_EQ(world().frameCount() - overAt, 3u * 60);
}

} // namespace
} // namespace fs
