// The page's window run: the same backend, scenes and decorators as the desktop window,
// linked into the program, with the browser's frame callback as the loop (a page must
// never block). One thread: the pictures that the desktop's raster workers make ahead are
// made in the gaps the frames leave.
#include "app/App.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/Loops.h"
#include "app/RecordingBackend.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebPageBackend.h"
#include "engine/web/WebSyncedStore.h"
#include "scenes/DemoScene.h"
#include "scenes/Scenes.h"

#include <emscripten.h>

#include <chrono>
#include <iostream>

namespace fs {

namespace {
using Clock = std::chrono::steady_clock;

// As the desktop loop: after a stall (a tab in the background) the game skips ahead
// instead of racing through the missed ticks.
constexpr int kMaxTicksPerFrame = 4;
// The browser calls a frame every 16.7 ms; pictures are made ahead in what is left of it.
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kAheadMarginMs = 4.0;

class WebRun {
public:
    // The setup stays where the decorators made from it can see it.
    WebRun(std::unique_ptr<RunSetup> setup, std::unique_ptr<Engine> engine)
        : setup_(std::move(setup)), engine_(std::move(engine)),
          sdl_(FindInChain<SdlBackend>(engine_->backend())),
          limit_(setup_->options.frames.value_or(-1)) {}

    // One browser frame; false once the run is over.
    bool Frame() {
        if (!sdl_) return false;
        const double frameStart = FrameStats::WallMs();
        const auto tick = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(World::kTickSeconds));
        auto now = Clock::now();
        if (first_) {
            // Undrawn, as the desktop's --fast-forward: the ticks real time would have run.
            while (ticks_ < setup_->options.fastForward && tickLeft() &&
                   !Platform::quitRequested()) {
                engine_->Tick();
                ++ticks_;
            }
            now = Clock::now();
            next_ = now;
            first_ = false;
        }
        const FrameStart start{FrameStats::ProcessCpuMs(), frameStart};
        for (int n = 0; n < kMaxTicksPerFrame && now >= next_ && tickLeft(); ++n) {
            engine_->Tick();
            ++ticks_;
            next_ += tick;
        }
        if (now - next_ > tick * kMaxTicksPerFrame) next_ = now + tick;
        const std::uint64_t slowBefore = sdl_->slowWorkInFrames();
        engine_->Render();
        if (sdl_->drewLastRender()) {
            WebPage::FrameDrawn();
            stats_.FrameDrawn(FrameStats::ProcessCpuMs() - start.cpu,
                              FrameStats::WallMs() - start.wall,
                              static_cast<long long>(sdl_->slowWorkInFrames() - slowBefore));
            stats_.NoteFrame(FrameStats::WallMs() - start.wall,
                             static_cast<long long>(engine_->world().frameCount()));
        }
        const double left = kFrameMs - (FrameStats::WallMs() - frameStart) - kAheadMarginMs;
        if (sdl_->hasWorkAhead()) sdl_->PrepareAhead(left > 1 ? left : 0);
        return !sdl_->closed() && !Platform::quitRequested() && tickLeft();
    }

    int Finish() {
        int status = 0;
        if (sdl_ && !sdl_->drawError().empty()) {
            std::cerr << "frying-station: cannot draw in the page (" << sdl_->drawError()
                      << "); run with ?headless to play without drawing\n";
            status = 1;
        }
        if (!setup_->options.stats.empty() && sdl_) {
            const ScreenInfo s = sdl_->screen();
            if (!stats_.WriteJson(setup_->options.stats, {{"ticks", std::to_string(ticks_)},
                                                          {"width", std::to_string(s.width)},
                                                          {"height", std::to_string(s.height)}}))
                status = 1;
        }
        if (!SaveRecording(engine_->backend())) status = 1;
        engine_.reset(); // the store closes and goes to IndexedDB
        return status;
    }

private:
    struct FrameStart {
        double cpu;
        double wall;
    };
    bool tickLeft() const { return limit_ < 0 || ticks_ < limit_; }

    std::unique_ptr<RunSetup> setup_;
    std::unique_ptr<Engine> engine_;
    SdlBackend* sdl_;
    long long limit_;
    long long ticks_ = 0;
    bool first_ = true;
    Clock::time_point next_;
    FrameStats stats_;
};

// The browser owns the loop from here on: the run lives until its last frame.
void RunFrame(void* arg) {
    auto* run = static_cast<WebRun*>(arg);
    if (run->Frame()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<WebRun> owned(run);
    emscripten_force_exit(owned->Finish());
}
} // namespace

int RunWindowApp(RunSetup& given, std::future<std::unique_ptr<KeyValueStore>> opening) {
    auto kept = std::make_unique<RunSetup>(given);
    RunSetup& setup = *kept;
    const Options& options = setup.options;
    std::unique_ptr<KeyValueStore> store = opening.get();
    if (!store) return 2;
    if (WebPage::savesBlocked())
        Log::Write("This browser keeps no saves for the page (its storage is blocked or full); "
                   "playing from memory");
    store = std::make_unique<WebSyncedStore>(std::move(store));
    setup.initialValues = store->Snapshot();
    SdlWindowOptions window;
    window.fullscreen = false; // the page asks for full screen on a touch, not at start
    window.outsideLinks = !options.autoplay && !options.monkey;
    window.rasterWorkers = 0;
    std::string error;
    std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(window, error);
    if (!sdl) {
        std::cerr << "frying-station: cannot draw in the page (" << error
                  << "); run with ?headless to play without drawing\n";
        return 1;
    }
    // Links and shares go through the page, never SDL's own opener.
    if (window.outsideLinks) WebPageBackend::ServeLinks();
    auto backend = std::make_unique<WebPageBackend>(std::move(sdl));
    auto engine = std::make_unique<Engine>(WrapForReplayAndRecord(std::move(backend), setup),
                                           std::move(store));
    LogRunSeed(options.seed);
    World& world = engine->world();
    RegisterScenes(world, SceneOptionsFrom(options));
    if (options.benchSprites > 0) {
        const int n = options.benchSprites;
        world.RegisterScene(kDemoScene, [n](World& w) { BuildBenchScene(w, n); });
    }
    world.LoadScene(options.demo || options.benchSprites > 0 ? kDemoScene : kStartScene);
    // The frame callback owns the run; simulate_infinite_loop leaves main here for good.
    auto run = std::make_unique<WebRun>(std::move(kept), std::move(engine));
    emscripten_set_main_loop_arg(RunFrame, run.release(), 0, 1);
    return 0;
}

} // namespace fs
