#include "engine/Audio.h"
#include "engine/BackendDecorator.h"
#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "engine/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// Writes down every volume a voice is given, by tick.
class VolumeLog : public AudioBackend {
public:
    struct Sent {
        int tick;
        float volume;
        bool operator==(const Sent&) const = default;
    };
    int Play(const std::string&, bool, float volume, bool) override {
        sent.push_back({tick, volume});
        return next++;
    }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return true; }
    void SetVolume(int, float volume) override { sent.push_back({tick, volume}); }
    void Tick(float) override { ++tick; }
    std::vector<Sent> sent;
    int tick = 0;
    int next = 0;
};

class LoggingBackend : public BackendDecorator {
public:
    LoggingBackend() : BackendDecorator(std::make_unique<HeadlessBackend>(ScreenInfo{})) {}
    AudioBackend& audio() override { return log; }
    VolumeLog log;
};

// A playing source sleeps between changes: each change to its volume, its group or the
// mixer must still reach the voice on the next update, and nothing else is sent.
TEST(AudioMixerTest, APlayingVoiceFollowsEveryChangeOnce) {
    auto backend = std::make_unique<LoggingBackend>();
    VolumeLog& log = backend->log;
    Engine engine(std::move(backend), std::make_unique<MemoryStore>());
    AudioMixer& mixer = engine.mixer();
    mixer.SetGroupVolume("Effects", 1.0f);
    mixer.SetGroupVolume("Music", 0.8f);
    mixer.AddSnapshot("Silent", {{"Master", 0.0f}});
    auto& source = engine.world().CreateObject("fry").AddComponent<AudioSource>();
    source.clip = "Sounds/fry";
    source.loop = true;
    source.SetMixerGroup("Effects");
    source.SetVolume(0.5f);
    engine.Tick(); // started: from here on it updates

    // Numbers are the ticks run before.
    source.Play(); // 1
    for (int i = 0; i < 4; ++i)
        engine.Tick();
    source.SetVolume(0.25f); // 5
    engine.Tick();
    engine.Tick();
    mixer.SetGroupVolume("Effects", 0.5f); // 7
    engine.Tick();
    engine.Tick();
    source.SetMixerGroup("Music"); // 9
    engine.Tick();
    // The mixer moves at the end of the next two ticks.
    mixer.TransitionToSnapshot("Silent", 2 * static_cast<float>(World::kTickSeconds));
    for (int i = 0; i < 4; ++i)
        engine.Tick();

    const std::vector<VolumeLog::Sent> expected = {
        {1, 0.5f},   // played
        {1, 0.5f},   // its first update with the new voice
        {5, 0.25f},  // its own volume
        {7, 0.125f}, // its group's
        {9, 0.2f},   // another group
        {11, 0.1f},  // half way to silence
        {12, 0.0f},
    };
    EXPECT_EQ(log.sent, expected);
}

} // namespace
} // namespace fs
