#include "engine/Audio.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

TEST(AudioMixerTest, ABlendOfSnapshotsIsReachedLinearlyInItsTime) {
    AudioMixer mixer;
    mixer.AddSnapshot("Loud", {{"Master", 1.0f}, {"Music", 1.0f}});
    mixer.AddSnapshot("Quiet", {{"Master", 0.0f}});
    mixer.TransitionToSnapshots({"Loud", "Quiet"}, {1.0f, 3.0f}, 0.1f);
    mixer.Tick(0.05f);
    EXPECT_NEAR(mixer.GroupVolume("Master"), 0.625f, 1e-5f) << "half way from 1 to 0.25";
    mixer.Tick(0.1f);
    EXPECT_NEAR(mixer.GroupVolume("Master"), 0.25f, 1e-5f);
    EXPECT_NEAR(mixer.GroupVolume("Music"), 1.0f, 1e-5f) << "set by one snapshot only";

    // One snapshot with its weight is that snapshot itself; unknown names change nothing.
    mixer.TransitionToSnapshots({"Quiet"}, {1.0f}, 0.0f);
    EXPECT_EQ(mixer.currentSnapshot(), "Quiet");
    EXPECT_EQ(mixer.GroupVolume("Master"), 0.0f);
    mixer.TransitionToSnapshots({"Nowhere"}, {1.0f}, 0.0f);
    EXPECT_EQ(mixer.currentSnapshot(), "Quiet");
    EXPECT_EQ(mixer.GroupVolume("Master"), 0.0f);
}

} // namespace
} // namespace fs
