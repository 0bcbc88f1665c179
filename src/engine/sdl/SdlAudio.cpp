/*
 * Plays clips through the mixer and names each started sound by a voice number from one rising
 * counter, so the number of an effect whose channel was reused no longer finds it. Play loads a
 * clip at its first use and keeps it until the destructor; clips that cannot be loaded go into
 * failed_ and are refused afterwards. Stop, IsPlaying and SetVolume compare a voice with
 * musicVoice_ first, then look for it in channelVoice_.
 */
#include "engine/sdl/SdlAudio.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cmath>

namespace fs {

namespace {
constexpr int kChannels = 32;

// Volumes outside 0 to 1 are clamped; 0.8 gives 0.8 * 128 = 102.4, rounded to 102.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudio::SdlAudio() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystem_) open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open_) {
        Log::Write(std::string("No audio device (") + SDL_GetError() +
                   "); the game goes on silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, -1);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Chunks and music are freed while the mixer is still open, since SDL2_mixer wants them
        // released before Mix_CloseAudio.
        chunks_.clear();
        music_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::FileFor(const std::string& clip) {
    if (failed_.count(clip)) return "";
    std::string file = Resources::SoundPath(clip);
    if (file.empty()) {
        failed_.insert(clip);
        Log::Write("Cannot load sound " + clip + " (not found)");
    }
    return file;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    const std::string file = FileFor(clip);
    if (file.empty()) return nullptr;
    MixChunk chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        failed_.insert(clip);
        Log::Write("Cannot load sound " + file + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return chunks_.emplace(clip, std::move(chunk)).first->second.get();
}

Mix_Music* SdlAudio::Music(const std::string& clip) {
    if (auto it = music_.find(clip); it != music_.end()) return it->second.get();
    const std::string file = FileFor(clip);
    if (file.empty()) return nullptr;
    MixMusic m(Mix_LoadMUS(file.c_str()));
    if (!m) {
        failed_.insert(clip);
        Log::Write("Cannot load sound " + file + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    return music_.emplace(clip, std::move(m)).first->second.get();
}

int SdlAudio::Play(const std::string& clip, bool loop, float volume, bool music) {
    if (!open_ || failed_.count(clip)) return -1;
    if (music) {
        Mix_Music* m = Music(clip);
        // The two play calls count differently: music takes the number of plays, so 1 is once,
        // while Mix_PlayChannel below takes the extra repeats, so 0 is once. In both, -1 loops
        // without end.
        if (!m || Mix_PlayMusic(m, loop ? -1 : 1) != 0) return -1;
        Mix_VolumeMusic(MixVolume(volume));
        musicVoice_ = nextVoice_++;
        return musicVoice_;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return -1;
    // A channel keeps the volume of its last sound, so it is set again at each play.
    Mix_Volume(channel, MixVolume(volume));
    const int voice = nextVoice_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    // -1 also marks a channel without a voice, so searching for it would find an idle one.
    if (voice < 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlAudio::Stop(int voice) {
    if (!open_ || voice < 0) return;
    if (voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = -1;
        return;
    }
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = -1;
    }
}

bool SdlAudio::IsPlaying(int voice) const {
    if (!open_ || voice < 0) return false;
    if (voice == musicVoice_) return Mix_PlayingMusic() != 0;
    const int ch = ChannelOf(voice);
    // The entry stays when an effect ends by itself, so the mixer is asked whether the channel
    // still sounds.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (!open_ || voice < 0) return;
    if (voice == musicVoice_) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

} // namespace fs
