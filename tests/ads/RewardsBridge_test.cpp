/*
 * Calls the two private handlers of RewardsBridge through a probe class and counts the log lines.
 * The interrupted advert comes first, while the log is still empty.
 */
#include "ads/RewardsBridge.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace fs {

// The two handlers are private: an advert source would be handed them.
class RewardsBridgeProbe {
public:
    // Outside the unnamed namespace, so that RewardsBridge can name the probe as a friend.
    static void Completed(RewardsBridge& r, const std::string& n) { r.OnAdCompleted(n); }
    static void Interrupted(RewardsBridge& r, const std::string& n) { r.OnAdInterrupted(n); }
};

namespace {

TEST(RewardsBridgeTest, ACompletedAdvertIsOneLogLineAndAnInterruptedOneNothing) {
    World world;
    auto& bridge = world.CreateObject("Rewards").AddComponent<RewardsBridge>();
    LogCapture log;
    RewardsBridgeProbe::Interrupted(bridge, "extraLife");
    EXPECT_EQ(log.lines().size(), 0u);
    RewardsBridgeProbe::Completed(bridge, "extraLife");
    EXPECT_EQ(log.Count("On ad completed extraLife"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace fs
