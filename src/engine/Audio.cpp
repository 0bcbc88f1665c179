/*
 * Turns what the sources ask for into voices on the audio backend and keeps their loudness in step
 * with the mixer. A changed group moves the mixer's version on and resumes the sources that have a
 * voice; the next Update of each sends the new volume once and pauses again. Snapshot transitions
 * take the same path, one step per mixer Tick. Mixer and backend both belong to the current
 * engine.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

#include <algorithm>

namespace fs {

AudioMixer& AudioMixer::Get() {
    return Engine::Current().mixer();
}

float AudioMixer::GroupVolume(const std::string& group) const {
    auto it = groups_.find(group);
    // A group nobody has set plays at full volume.
    return it == groups_.end() ? 1.0f : it->second;
}

void AudioMixer::AddSnapshot(const std::string& name, std::map<std::string, float> volumes) {
    snapshots_[name] = std::move(volumes);
}

void AudioMixer::TransitionToSnapshot(const std::string& name, float seconds) {
    auto it = snapshots_.find(name);
    // An unknown name leaves a transition already under way untouched.
    if (it == snapshots_.end()) return;
    current_ = name;
    // Starting from the present volumes lets a new transition take over halfway through another
    // without a jump.
    from_.clear();
    for (const auto& [group, v] : it->second)
        from_[group] = GroupVolume(group);
    to_ = it->second;
    elapsed_ = 0;
    duration_ = std::max(0.0f, seconds);
    // With no time to fill, a single tick of 0 lands on the targets at once.
    if (duration_ == 0) Tick(0);
}

void AudioMixer::TransitionToSnapshots(const std::vector<std::string>& names,
                                       const std::vector<float>& weights, float seconds) {
    // Weights are summed per group, so a snapshot that does not set a group has no say in it.
    // Volumes 0.8 at weight 1 and 0.2 at weight 3 give (0.8 + 0.6) / 4 = 0.35.
    std::map<std::string, float> sum, weight;
    std::string blend;
    int used = 0;
    for (std::size_t i = 0; i < names.size() && i < weights.size(); ++i) {
        auto it = snapshots_.find(names[i]);
        if (it == snapshots_.end() || weights[i] <= 0) continue;
        blend += (blend.empty() ? "" : "+") + names[i];
        ++used;
        for (const auto& [group, v] : it->second) {
            sum[group] += v * weights[i];
            weight[group] += weights[i];
        }
    }
    if (used == 0) return;
    if (used == 1) return TransitionToSnapshot(blend, seconds); // the snapshot as it is
    for (auto& [group, v] : sum)
        v /= weight[group];
    // Stored under the joined name, such as "A+B", replacing an earlier blend of the same names
    // whose weights may have differed.
    snapshots_[blend] = std::move(sum);
    TransitionToSnapshot(blend, seconds);
}

void AudioMixer::Tick(float dt) {
    if (to_.empty()) return;
    elapsed_ += dt;
    // From 1 to 0 over 0.1 seconds, 0.025 seconds in, u is 0.25 and the volume 0.75.
    const float u = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    for (const auto& [group, target] : to_)
        groups_[group] = from_[group] + (target - from_[group]) * u;
    Changed();
    if (u >= 1.0f) to_.clear();
}

void AudioMixer::Listen(AudioSource& source) {
    // Keeps a source that plays again from being listed twice.
    if (source.listening_) return;
    source.listening_ = true;
    listeners_.emplace_back(source);
}

void AudioMixer::Changed() {
    ++version_;
    // A source whose voice is gone stops listening until it plays again.
    std::erase_if(listeners_, [](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        if (!s) return true;
        if (s->voice_ >= 0) {
            s->ResumeUpdates();
            return false;
        }
        s->listening_ = false;
        return true;
    });
}

float AudioSource::EffectiveVolume() const {
    const AudioMixer& m = AudioMixer::Get();
    // A source in "Master" gets 1 here, or the master volume would count twice. Volume 0.5 in a
    // group at 0.8 under a master of 0.5 gives 0.2.
    const float group = mixerGroup_ == "Master" ? 1.0f : m.GroupVolume(mixerGroup_);
    return volume_ * group * m.GroupVolume("Master");
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ResumeUpdates();
}

void AudioSource::SetMixerGroup(std::string group) {
    mixerGroup_ = std::move(group);
    ResumeUpdates();
}

void AudioSource::Play() {
    AudioBackend& audio = Engine::Current().backend().audio();
    if (voice_ >= 0) audio.Stop(voice_);
    voice_ = clip.empty() ? -1 : audio.Play(clip, loop, EffectiveVolume(), music);
    if (voice_ < 0) return;
    // Needs the voice set first, because Changed drops sources without one.
    AudioMixer::Get().Listen(*this);
    ResumeUpdates();
}

void AudioSource::Stop() {
    // With no engine current there is no backend to tell, and the voice is just forgotten.
    Engine* e = Engine::TryCurrent();
    if (voice_ >= 0 && e) e->backend().audio().Stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && Engine::Current().backend().audio().IsPlaying(voice_);
}

namespace {
// Group names are a few letters: comparing them here costs less than the library call
// std::string's == makes, and every playing source asks on every tick.
bool SameName(const std::string& a, const std::string& b) {
    // Equal sizes keep the loop inside both strings.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
} // namespace

void AudioSource::Update() {
    // Everything that can change what the voice is given wakes this source again.
    PauseUpdates();
    if (voice_ < 0) return;
    const std::uint64_t version = AudioMixer::Get().version();
    // A new voice differs from the one last sent to, so it gets its volume even when nothing else
    // changed.
    if (voice_ == sentVoice_ && version == sentVersion_ && volume_ == sentVolume_ &&
        SameName(mixerGroup_, sentGroup_))
        return;
    Engine::Current().backend().audio().SetVolume(voice_, EffectiveVolume());
    sentVoice_ = voice_;
    sentVersion_ = version;
    sentVolume_ = volume_;
    sentGroup_ = mixerGroup_;
}

} // namespace fs
