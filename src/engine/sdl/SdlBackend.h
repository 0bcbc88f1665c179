// The real window: SDL2 for the window, input and drawing, SDL2_mixer for sound.
// Opens where the last run left it (WindowState), else windowed at a 16:9 size that fits
// the desktop; F11 toggles fullscreen. The picture and the pointer follow the size SDL's
// window events report, never the size that was asked for: on a bare X server nothing
// grants a fullscreen request, so there the window is sized to the display by hand.
// Works in drawable pixels, so high-DPI screens are sharp and hit right.
// Render skips a frame whose draw list is the one on screen already; the window loop
// then waits on events instead of drawing the same picture again.
// While it lives it is the platform's clipboard (SDL's) and, when asked, its link opener.
//
//   std::string error;
//   auto backend = SdlBackend::Create({.fullscreen = false, .remembered = last}, error);
//   if (!backend) { std::cerr << error; return 1; }
//   Engine engine(std::move(backend), std::move(store));
//   ...
//   backend->windowState().Save(store);                // for the next run
#pragma once

#include "engine/Backend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/WindowState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs {

struct SdlWindowOptions {
    bool fullscreen = false;
    WindowState remembered; // where the last run left the window; empty on a first run
    std::string title = FS_PRODUCT_NAME;
    // Links and mail drafts open in the desktop's browser and mail program. Off unless the
    // program asks: a test or a built-in player's run must never start one.
    bool outsideLinks = false;
    // Threads that rasterise pictures; 0 rasterises each where it is asked for.
    int rasterWorkers = RasterPool::DefaultWorkers();
};

class SdlBackend : public Backend {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit SdlBackend(Token) {}
    // Null, with the reason in error, when no window can be opened. SDL is started here
    // unless a session started already is given.
    static std::unique_ptr<SdlBackend> Create(const SdlWindowOptions& options, std::string& error,
                                              std::unique_ptr<SdlSession> session = nullptr);
    ~SdlBackend() override;

    ScreenInfo screen() const override { return screen_; }
    void CollectInput(InputFrame& frame) override;
    void Render(World& world) override;
    AudioBackend& audio() override { return *audio_; }
    bool closed() const override { return closed_; }
    void SetTextInput(bool on) override;

    // Takes the events waiting now into the next tick's input.
    void PumpEvents();
    // Sleeps until an event arrives or the time is up; the event joins the next tick.
    // True when one arrived.
    bool WaitForEvents(int milliseconds);
    // The next Render always draws, and keeps the picture as PNG before presenting.
    void RequestScreenshot() { screenshotWanted_ = true; }
    // After that Render: the PNG's bytes, for the caller to write; empty when the window
    // could not be read (with a log line).
    const std::string& screenshotPng() const { return screenshotPng_; }
    // Whether the last Render drew and presented (false when nothing had changed).
    bool drewLastRender() const { return drew_; }
    std::uint64_t framesPresented() const { return presented_; }
    // Rasterising, shaping and texture uploads done while drawing frames, so far.
    std::uint64_t slowWorkInFrames() const { return drawer_->slowWorkInFrames(); }
    // What the slow work since the last call was for (SdlRenderer::TakeSlowWork).
    std::vector<std::string> TakeSlowWork() { return drawer_->TakeSlowWork(); }
    // Between frames: rasterises what the last frames asked for, within budgetMs.
    void PrepareAhead(double budgetMs);
    bool hasWorkAhead() const { return drawer_->hasWorkAhead(); }
    std::string rendererName() const;
    // Why no renderer could be made for the window (the first frame makes it); "" if one was.
    const std::string& drawError() const { return drawError_; }
    // The windowed size and position (kept while fullscreen) and whether it is fullscreen.
    const WindowState& windowState() const { return state_; }
    void SetFullscreen(bool on) override;
    bool fullscreen() const override { return state_.fullscreen; }
    SDL_Window* window() const { return window_.get(); }

private:
    bool Open(const SdlWindowOptions& options, std::string& error,
              std::unique_ptr<SdlSession> session);
    bool MakeRenderer();
    void Handle(const SDL_Event& e);
    void UpdateSizes();
    void NoteWindowedPlace();
    std::string EncodeScreenshot();
    void ServePlatform(bool outsideLinks);

    // Declared in the order they are made; they go in reverse.
    std::unique_ptr<SdlSession> session_;
    std::unique_ptr<SdlAudio> audio_;
    SdlWindow window_;
    SdlRendererHandle renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlRenderer> drawer_;
    SdlEventTranslator events_;

    ScreenInfo screen_;
    WindowState state_;
    bool managed_ = true;    // a window manager answers fullscreen requests
    bool positioned_ = true; // the desktop tells and takes window positions
    bool closed_ = false;
    bool textInput_ = false;
    bool forceDraw_ = true;
    bool drew_ = false;
    std::uint64_t lastHash_ = 0;
    std::optional<int> setUpScene_; // the scene whose pictures and texts were foreseen
    std::uint64_t setUpWork_ = 0;
    std::uint64_t presented_ = 0;
    bool screenshotWanted_ = false;
    std::string screenshotPng_;
    bool servesLinks_ = false;
    std::string drawError_;
};

} // namespace fs
