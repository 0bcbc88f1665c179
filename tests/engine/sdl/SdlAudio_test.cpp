// Sound through SDL2_mixer on SDL's dummy audio driver: voices must track their own
// channel (a stopped or finished voice never reports another's sound), and a missing
// file or a missing device is one log line and silence, never an error.
#if FS_HAVE_SDL

#include "common/TempFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace fs {
namespace {

// Half a second of 16-bit mono silence.
void WriteWav(const std::string& file) {
    const std::uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(0);
}

class SdlAudioTest : public ::testing::Test {
public:
    SdlAudioTest() : oldRoot_(Resources::Root()) {
        WriteWav(tmp / "clip.wav");
        std::ofstream(tmp / "junk.ogg") << "this is not an ogg file";
        Resources::SetRoot(tmp.path());
    }
    ~SdlAudioTest() override { Resources::SetRoot(oldRoot_); }
    TempFolder tmp;

private:
    std::string oldRoot_;
};

class SdlAudioVoices : public SdlAudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SdlAudioVoices, PlayStopAndIsPlayingFollowTheVoice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    ASSERT_FALSE(audio.silent());
    const bool music = GetParam();
    const int first = audio.Play("clip", true, 0.5f, music);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(audio.IsPlaying(first));
    audio.SetVolume(first, 0.1f);
    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));

    // The next voice may reuse the channel; the old one must stay stopped.
    const int second = audio.Play("clip", true, 1.0f, music);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first); // stopping a stopped voice leaves the new one alone
    EXPECT_TRUE(audio.IsPlaying(second));
}

INSTANTIATE_TEST_SUITE_P(EffectAndMusic, SdlAudioVoices, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Music" : "Effect"; });

TEST_F(SdlAudioTest, MissingOrBadFilesAreOneLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    SdlAudio audio;
    for (const char* clip : {"nothing-here", "junk"}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(audio.Play(clip, false, 1, false), -1) << clip;
            EXPECT_EQ(audio.Play(clip, false, 1, true), -1) << clip;
        }
        int lines = 0;
        for (const auto& l : log.lines())
            lines += l.find(clip) != std::string::npos;
        EXPECT_EQ(lines, 1) << clip;
    }
}

TEST_F(SdlAudioTest, NoDeviceIsOneLineAndSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        SdlAudio audio;
        EXPECT_TRUE(audio.silent());
        EXPECT_EQ(audio.Play("clip", false, 1, false), -1);
        EXPECT_FALSE(audio.IsPlaying(-1));
        audio.Stop(-1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.ContainsPrefix("No audio device"));
}

} // namespace
} // namespace fs

#endif
