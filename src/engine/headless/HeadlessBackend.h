// The test backend: no window, a fixed screen, a scripted pointer and recorded sound.
// Ticks run as fast as the machine goes.
//
//   auto backend = std::make_unique<HeadlessBackend>();
//   HeadlessBackend& hb = *backend;
//   Engine engine(std::move(backend), std::make_unique<MemoryStore>());
//   hb.PressWorld({1, 2});  engine.Tick();     // delivered in the next tick
//   hb.MoveWorld({3, 2});   engine.Tick();
//   hb.Release();           engine.Tick();
#pragma once

#include "engine/Backend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fs {

class HeadlessAudio : public AudioBackend {
public:
    struct Played {
        std::uint64_t frame;
        double time; // seconds of the steps ticked before it started
        std::string clip;
        bool loop;
        bool music;
    };

    int Play(const std::string& clip, bool loop, float volume, bool music) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void Tick(float dt) override;

    // How long a clip "plays"; clips without a length play for defaultLength.
    void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    float defaultLength = 0.5f;
    const std::vector<Played>& played() const { return played_; }
    int PlayCount(const std::string& clip) const;
    // The highest volume any voice of the clip was given, at its start or later; -1 when the
    // clip never played. A sound that is to stay silent must never have been heard at all.
    float LoudestVolume(const std::string& clip) const;
    void ClearRecord() { played_.clear(); }

private:
    static constexpr std::size_t kMaxRecord = 100000;
    void Heard(const std::string& clip, float volume);
    struct Voice {
        std::string clip;
        bool loop;
        float remaining;
        float volume;
    };
    std::map<int, Voice> voices_;
    std::vector<Played> played_;
    std::map<std::string, float> lengths_;
    std::map<std::string, float> loudest_;
    int nextVoice_ = 1;
    std::uint64_t frame_ = 0;
    double time_ = 0;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(ScreenInfo screen = {});

    ScreenInfo screen() const override { return screen_; }
    void SetScreen(ScreenInfo s) { screen_ = s; }
    void CollectInput(InputFrame& frame) override;
    void Render(World&) override { ++framesRendered_; }
    // No picture, so nothing is placed for one; a test that looks at what a frame shows
    // turns drawing on and renders (the draw hooks then run as under a window).
    bool drawsFrames() const override { return drawsFrames_; }
    void SetDrawsFrames(bool on) { drawsFrames_ = on; }
    AudioBackend& audio() override { return audio_; }
    HeadlessAudio& headlessAudio() { return audio_; }
    void SetTextInput(bool on) override { textInput_ = on; }
    bool textInputOn() const { return textInput_; }
    // No window to fill: the request is only kept, and counted.
    void SetFullscreen(bool on) override {
        fullscreen_ = on;
        ++fullscreenRequests_;
    }
    bool fullscreen() const override { return fullscreen_; }
    int fullscreenRequests() const { return fullscreenRequests_; }

    // Pointer script, in screen pixels (y down) or world units through the main camera.
    // Each call is delivered in the next tick, in call order.
    void Press(Vector2 screen, PointerSource source = PointerSource::Mouse, int finger = 0);
    void Move(Vector2 screen);
    void Release();
    void PressWorld(Vector3 world, PointerSource source = PointerSource::Mouse);
    void MoveWorld(Vector3 world);
    void PressBack() { pending_.backKey = true; }
    // The window lost the focus (another window was chosen, or it was minimised).
    void LoseFocus() { pending_.focusLost = true; }
    void Type(const std::string& utf8) { pending_.textInput.push_back(utf8); }
    void Backspace() { ++pending_.backspaces; }
    void Enter() { pending_.submit = true; }
    void Compose(const std::string& utf8) { pending_.composition = utf8; }
    void Wheel(float lines) { pending_.wheel += lines; }
    bool pointerDown() const { return down_; }
    int framesRendered() const { return framesRendered_; }

private:
    Vector2 ToScreen(Vector3 world) const;

    ScreenInfo screen_;
    InputFrame pending_;
    HeadlessAudio audio_;
    Vector2 position_;
    PointerSource source_ = PointerSource::Mouse;
    int finger_ = -1;
    bool down_ = false;
    bool textInput_ = false;
    bool fullscreen_ = false;
    int fullscreenRequests_ = 0;
    int framesRendered_ = 0;
    bool drawsFrames_ = false;
};

} // namespace fs
