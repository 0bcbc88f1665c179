#include "autoplay/AutoplayBackend.h"

#include "common/ChildProcess.h"
#include "common/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/TutorialsSeen.h"

#include <algorithm>
#include <sstream>

namespace fs {
namespace {

// The backend inside the player: a scripted pointer (the window's mouse, or a monkey).
class AutoplayBackendTest : public testing::EngineFixture {
protected:
    AutoplayBackendTest() : autoplay(MakeInner(inner), "classic", 1) {}
    static std::unique_ptr<Backend> MakeInner(HeadlessBackend*& out) {
        auto b = std::make_unique<HeadlessBackend>();
        out = b.get();
        return b;
    }
    std::vector<PointerEvent> Collect() {
        InputFrame f;
        autoplay.CollectInput(f);
        return f.pointer;
    }

    HeadlessBackend* inner = nullptr; // owned by autoplay
    AutoplayBackend autoplay;
};

TEST_F(AutoplayBackendTest, TakingOverLiftsTheOtherHandsFingerAndThenIgnoresIt) {
    autoplay.active = false;
    inner->Press({100, 100}, PointerSource::Touch, 0);
    auto events = Collect();
    ASSERT_EQ(events.size(), 1u); // passed through while the player is off
    inner->Move({140, 120});
    Collect();

    autoplay.active = true;
    events = Collect();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PointerEvent::Kind::Up);
    EXPECT_EQ(events[0].id, 0);
    const Vector2 last{140, 120}; // where that finger was last
    EXPECT_EQ(events[0].screen, last);

    inner->Press({300, 300});
    EXPECT_TRUE(Collect().empty()); // the player has the pointer now
}

// A recorded autoplay game played back twice: the same log, line for line, each time,
// and the same as the recording itself (less the player's own lines).
TEST(AutoplayReplay, ARecordedGameReplaysToTheSameLogEveryTime) {
    TempFolder tmp;
    const std::string replay = tmp / "game.replay";
    auto run = [&](const std::string& name, std::vector<std::string> args) {
        args.insert(args.begin(), FS_GAME_BINARY);
        args.insert(args.end(), {"--log", tmp / (name + ".log")});
        const ChildProcess c =
            ChildProcess::Run(args, tmp / (name + ".out"), tmp / (name + ".err"));
        EXPECT_EQ(c.status, 0) << name << ": " << c.err.substr(0, 2000);
        std::vector<std::string> lines;
        std::istringstream in(ReadWholeFile(tmp / (name + ".log")));
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("autoplay: ")) lines.push_back(line);
        return lines;
    };
    testing::MarkTutorialsSeenIn(tmp / "data");
    // Seed 3's game is over after about 85,000 ticks; the bound stops a game that never
    // ends (and so fails the test below) instead of hanging. A replay stops at its last tick.
    const auto recorded = run("A", {"--headless", "--record", replay, "--autoplay", "--mode",
                                    "classic", "--until-game-over", "--frames", "150000", "--seed",
                                    "3", "--data-dir", tmp / "data"});
    const auto first = run("B", {"--replay", replay, "--headless"});
    const auto second = run("C", {"--replay", replay, "--headless"});

    int plates = 0;
    for (const auto& line : first)
        if (line.starts_with("Completed plate, score: ")) ++plates;
    EXPECT_GE(plates, 1);
    EXPECT_NE(std::find(first.begin(), first.end(), "GAME OVER"), first.end());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, recorded);
}

} // namespace
} // namespace fs
