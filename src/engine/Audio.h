// Sound: audio sources on scene objects, and the mixer with its groups and snapshots.
//
//   source.clip = "Sounds/fry";  source.loop = true;  source.SetVolume(0.7f);  source.Play();
//   AudioMixer::Get().TransitionToSnapshot("SoundOff", 0.1f);
//
// The backend plays (SDL2_mixer) or records (headless) what the sources ask for.
// With no audio device the game goes on silent.
#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fs {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip (a resource path without extension); returns a voice id, or -1.
    virtual int Play(const std::string& clip, bool loop, float volume, bool music) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Called once per frame with the engine's step.
    virtual void Tick(float /*dt*/) {}
};

class AudioMixer {
public:
    // The mixer of the running engine.
    static AudioMixer& Get();

    void SetGroupVolume(const std::string& group, float volume) {
        groups_[group] = volume;
        Changed();
    }
    float GroupVolume(const std::string& group) const;
    // A snapshot is a volume for some groups; a transition moves there linearly.
    void AddSnapshot(const std::string& name, std::map<std::string, float> volumes);
    void TransitionToSnapshot(const std::string& name, float seconds);
    // Towards a blend: each group at the weighted mean of the snapshots that set it. Unknown
    // snapshots and missing weights count as absent; with none left nothing changes.
    void TransitionToSnapshots(const std::vector<std::string>& names,
                               const std::vector<float>& weights, float seconds);
    const std::string& currentSnapshot() const { return current_; }
    void Tick(float dt);
    // Changes whenever a group's volume may have changed, so a voice can skip the lookups.
    std::uint64_t version() const { return version_; }
    // A source with a voice is told of every change, so it need not ask on every tick.
    void Listen(AudioSource& source);

private:
    void Changed();

    std::uint64_t version_ = 1;
    std::vector<Ref<AudioSource>> listeners_;
    std::map<std::string, float> groups_;
    std::map<std::string, std::map<std::string, float>> snapshots_;
    std::map<std::string, float> from_, to_;
    float elapsed_ = 0, duration_ = 0;
    std::string current_;
};

class AudioSource : public Behaviour {
public:
    std::string clip;
    bool loop = false;
    bool music = false; // streamed (background music) rather than a short effect

    AudioSource() = default;
    AudioSource(const AudioSource& o)
        : Behaviour(o), clip(o.clip), loop(o.loop), music(o.music), volume_(o.volume_),
          mixerGroup_(o.mixerGroup_) {}

    // A playing voice follows these from the next update on.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    const std::string& mixerGroup() const { return mixerGroup_; }
    void SetMixerGroup(std::string group);

    // From the start, also when it is playing already.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Follows the group's volume. A source sleeps between changes: its volume, its group, a
    // new voice or the mixer wake it for one update.
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    friend class AudioMixer;
    float EffectiveVolume() const;
    float volume_ = 1.0f;
    std::string mixerGroup_ = "Master";
    int voice_ = -1;
    bool listening_ = false; // on the mixer's list of sources to wake
    // What the voice was last given, so a steady volume is not sent again.
    std::uint64_t sentVersion_ = 0;
    int sentVoice_ = -1;
    float sentVolume_ = 0;
    std::string sentGroup_;
};

} // namespace fs
