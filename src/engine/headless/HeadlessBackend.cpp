/*
 * Stands in for sound and input devices by keeping them as plain data. A played clip becomes a
 * voice whose remaining time Tick counts down, while separate records of starts and peak volumes
 * outlive the voice. Press, Move and Release queue pointer events in pending_, and CollectInput
 * hands over the whole batch at once. The world-space variants go through the main camera first.
 */
#include "engine/headless/HeadlessBackend.h"

#include "engine/Camera.h"
#include "engine/Engine.h"

#include <algorithm>

namespace fs {

int HeadlessAudio::Play(const std::string& clip, bool loop, float volume, bool music) {
    auto it = lengths_.find(clip);
    const float length = it == lengths_.end() ? defaultLength : it->second;
    const int id = nextVoice_++;
    voices_[id] = {clip, loop, length, volume};
    Heard(clip, volume);
    // A long headless run keeps only the recent record, so it does not grow without end.
    if (played_.size() >= kMaxRecord)
        played_.erase(played_.begin(), played_.begin() + kMaxRecord / 2);
    played_.push_back({frame_, time_, clip, loop, music});
    return id;
}

void HeadlessAudio::Stop(int voice) {
    voices_.erase(voice);
}

bool HeadlessAudio::IsPlaying(int voice) const {
    return voices_.count(voice) != 0;
}

void HeadlessAudio::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
        Heard(it->second.clip, volume);
    }
}

// Keeps the peak per clip, so a later, quieter play or SetVolume never lowers it.
void HeadlessAudio::Heard(const std::string& clip, float volume) {
    auto [it, added] = loudest_.try_emplace(clip, volume);
    if (!added) it->second = std::max(it->second, volume);
}

// -1 means the clip was never heard, which keeps it apart from one played at volume 0.
float HeadlessAudio::LoudestVolume(const std::string& clip) const {
    auto it = loudest_.find(clip);
    return it == loudest_.end() ? -1.0f : it->second;
}

void HeadlessAudio::Tick(float dt) {
    ++frame_;
    time_ += dt;
    for (auto it = voices_.begin(); it != voices_.end();) {
        it->second.remaining -= dt;
        // Looping voices count down too but stay until Stop. With dt 0.25, a one-shot of length
        // 0.5 goes on the second tick.
        if (!it->second.loop && it->second.remaining <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

// Counts only starts still in the trimmed record, so on a long run the number can drop.
int HeadlessAudio::PlayCount(const std::string& clip) const {
    int n = 0;
    for (const auto& p : played_)
        if (p.clip == clip) ++n;
    return n;
}

HeadlessBackend::HeadlessBackend(ScreenInfo screen) : screen_(screen) {
}

void HeadlessBackend::CollectInput(InputFrame& frame) {
    // Nearly every tick nothing came in and the frame is a fresh one: it only learns where
    // the pointer is, instead of taking the empty input and having a new one made.
    static const InputFrame kNothing;
    if (pending_ == kNothing && frame == kNothing) {
        frame.mousePosition = position_;
        return;
    }
    frame = std::move(pending_);
    frame.mousePosition = position_;
    // A moved-from frame has no guaranteed contents; the reset keeps events from being delivered
    // twice.
    pending_ = InputFrame{};
}

void HeadlessBackend::Press(Vector2 screen, PointerSource source, int finger) {
    position_ = screen;
    source_ = source;
    // Later Move and Release events reuse this finger and source, so they match the last press.
    finger_ = source == PointerSource::Mouse ? -1 : finger;
    down_ = true;
    pending_.pointer.push_back({PointerEvent::Kind::Down, finger_, screen, source_});
}

void HeadlessBackend::Move(Vector2 screen) {
    position_ = screen;
    pending_.pointer.push_back({PointerEvent::Kind::Move, finger_, screen, source_});
}

void HeadlessBackend::Release() {
    down_ = false;
    pending_.pointer.push_back({PointerEvent::Kind::Up, finger_, position_, source_});
}

Vector2 HeadlessBackend::ToScreen(Vector3 world) const {
    Engine* e = Engine::TryCurrent();
    Camera* cam = e ? Camera::Main(e->world()) : nullptr;
    const Vector2 size{static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    // With no engine or main camera this yields a default Vector2, and PressWorld still presses
    // there.
    return cam ? cam->WorldToScreen(world, size) : Vector2{};
}

void HeadlessBackend::PressWorld(Vector3 world, PointerSource source) {
    Press(ToScreen(world), source, 0);
}

void HeadlessBackend::MoveWorld(Vector3 world) {
    Move(ToScreen(world));
}

} // namespace fs
