// Sound through SDL2_mixer. An effect is a chunk played on a free channel (from the
// start, looped or once, at its volume); music streams from its file, one piece at a
// time. Clips are resource paths; a missing or unreadable file gets one log line and
// plays as silence. Without an audio device (CI, SDL_AUDIODRIVER=none) it logs one
// line and the game goes on silent: every Play returns -1.
//
//   SdlAudio audio;
//   int v = audio.Play("Sounds/fry", true, 0.8f, false);
//   audio.SetVolume(v, 0.2f);  audio.Stop(v);
#pragma once

#include "engine/Audio.h"
#include "engine/sdl/SdlHandles.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace fs {

class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const std::string& clip, bool loop, float volume, bool music) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;

    bool silent() const { return !open_; }

private:
    Mix_Chunk* Chunk(const std::string& clip);
    Mix_Music* Music(const std::string& clip);
    std::string FileFor(const std::string& clip);
    int ChannelOf(int voice) const;

    bool subsystem_ = false;
    bool open_ = false;
    std::unordered_map<std::string, MixChunk> chunks_;
    std::unordered_map<std::string, MixMusic> music_;
    std::unordered_set<std::string> failed_;
    std::vector<int> channelVoice_; // the voice each channel last started
    int musicVoice_ = -1;
    int nextVoice_ = 1;
};

} // namespace fs
