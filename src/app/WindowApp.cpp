// The window run, built into the window module (see WindowModule.h) with the SDL backend.
#include "app/App.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/OutputFile.h"
#include "app/RecordingBackend.h"
#include "app/ScreenMap.h"
#include "app/WindowModule.h"
#include "engine/BackendDecorator.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Store.h"
#include "engine/sdl/SdlBackend.h"
#include "scenes/DemoScene.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <type_traits>

namespace fs {

namespace {
using Clock = std::chrono::steady_clock;

// After a stall (a debugger, a dragged window) the game skips ahead instead of racing
// through the missed ticks; a few per frame keep it smooth on a slow frame.
constexpr int kMaxTicksPerFrame = 4;
// A still screen's ticks that fall due together run in one frame, none skipped.
static_assert(FramePacer::kStillTicks <= kMaxTicksPerFrame);

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Renders, and counts the frame when something was drawn.
struct FrameStart {
    double cpu = FrameStats::ProcessCpuMs();
    double threadCpu = FrameStats::ThreadCpuMs();
    double wall = FrameStats::WallMs();
};

void DrawFrame(Engine& engine, SdlBackend& sdl, FrameStats& stats, const FrameStart& start) {
    const std::uint64_t slowBefore = sdl.slowWorkInFrames();
    engine.Render();
    if (!sdl.drewLastRender()) return;
    stats.FrameDrawn(FrameStats::ProcessCpuMs() - start.cpu, FrameStats::WallMs() - start.wall,
                     static_cast<long long>(sdl.slowWorkInFrames() - slowBefore));
    stats.NoteFrame(FrameStats::ThreadCpuMs() - start.threadCpu,
                    static_cast<long long>(engine.world().frameCount()));
    if (sdl.slowWorkInFrames() != slowBefore) stats.NoteSlowWork(sdl.TakeSlowWork());
}

// Rasterising ahead uses the wait before the next tick, leaving this much of it free.
constexpr double kAheadMarginMs = 3.0;
constexpr double kAheadBudgetMs = 6.0;
constexpr int kFramesWithoutRoom = 3;
} // namespace

namespace {
// The window as the player left it. A --fullscreen or --windowed of this run alone is not
// the player's choice for the next; an F11 during the run is.
void RememberWindow(const SdlBackend& sdl, const Options& options, const WindowState& last,
                    bool startedFullscreen, KeyValueStore& store) {
    WindowState now = sdl.windowState();
    const bool askedOnCommandLine = options.fullscreen || options.windowed;
    if (askedOnCommandLine && now.fullscreen == startedFullscreen) now.fullscreen = last.fullscreen;
    now.Save(store);
}

// A person at the window may follow a link; a built-in player, a monkey storm or a replay
// never does, and FS_NO_OUTSIDE_LINKS (the test suite sets it) keeps any run from starting
// a browser or mail program: the link is only logged then.
bool OutsideLinksAllowed(const Options& options) {
    if (options.autoplay || options.monkey || options.soakSeconds > 0 || !options.replay.empty())
        return false;
    const char* off = std::getenv("FS_NO_OUTSIDE_LINKS");
    return !off || !*off || std::string_view(off) == "0";
}

// FS_RASTER_WORKERS=0 rasterises every picture on the main thread, as before there were
// workers: for comparing the two in a bench.
int RasterWorkers() {
    const char* n = std::getenv("FS_RASTER_WORKERS");
    if (!n || !*n) return RasterPool::DefaultWorkers();
    return std::clamp(std::atoi(n), 0, 16);
}

int RunWindowLoop(Engine& engine, const Options& options);

int OpenWindowAndPlay(RunSetup& setup, std::future<std::unique_ptr<KeyValueStore>> opening) {
    const Options& options = setup.options;
    // SDL's video starts meanwhile; the window's place needs the store.
    auto session = std::make_unique<SdlSession>();
    std::unique_ptr<KeyValueStore> store = opening.get();
    if (!store) return 2;
    setup.initialValues = store->Snapshot();
    SdlWindowOptions window;
    window.remembered = WindowState::Load(*store);
    window.fullscreen = options.fullscreen ? true
                        : options.windowed ? false
                                           : window.remembered.fullscreen;
    window.outsideLinks = OutsideLinksAllowed(options);
    window.rasterWorkers = RasterWorkers();
    std::string error;
    std::unique_ptr<SdlBackend> sdl = SdlBackend::Create(window, error, std::move(session));
    if (!sdl) {
        std::cerr << "frying-station: cannot open a window (" << error
                  << "); run with --headless to play without one\n";
        return 1;
    }
    Engine engine(WrapForReplayAndRecord(std::move(sdl), setup), std::move(store));
    LogRunSeed(options.seed);
    World& world = engine.world();
    RegisterScenes(world, SceneOptionsFrom(options));
    if (options.benchSprites > 0) {
        const int n = options.benchSprites;
        world.RegisterScene(kDemoScene, [n](World& w) { BuildBenchScene(w, n); });
    }
    world.LoadScene(options.demo || options.benchSprites > 0 ? kDemoScene : kStartScene);
    const int status = RunWindowLoop(engine, options);
    if (const SdlBackend* shown = FindInChain<SdlBackend>(engine.backend()))
        RememberWindow(*shown, options, window.remembered, window.fullscreen, engine.store());
    const auto* map = FindInChain<ScreenMapBackend>(engine.backend());
    const int mapStatus = map && map->failed() && status == 0 ? 1 : status;
    return SaveRecording(engine.backend()) ? mapStatus : 1;
}

int RunWindowLoop(Engine& engine, const Options& options) {
    SdlBackend* sdl = FindInChain<SdlBackend>(engine.backend());
    if (!sdl) return 1;
    const auto tick = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(World::kTickSeconds));
    const bool screenshot = !options.screenshot.empty();
    const long long limit = options.frames.value_or(screenshot ? 1 : -1);
    FrameStats stats;
    long long ticks = 0;
    bool shotTaken = false;
    int framesWithoutRoom = 0;
    const auto tickLeft = [&] { return limit < 0 || ticks < limit; };
    // Nothing is drawn meanwhile; the ticks are the very ones real time would have run,
    // so what the screen shows afterwards is what a player would have seen then.
    while (ticks < options.fastForward && tickLeft() && !sdl->closed() &&
           !Platform::quitRequested()) {
        engine.Tick();
        ++ticks;
    }
    FramePacer pacer;
    const World& world = engine.world();
    auto next = Clock::now();

    while (!sdl->closed() && !Platform::quitRequested() && tickLeft()) {
        auto now = Clock::now();
        const int ticksPerWake =
            pacer.TicksPerWake(FramePacer::TicksUntil(world.NextTimedWake(), world.time()));
        const auto wakeAt = next + tick * (ticksPerWake - 1);
        if (now < wakeAt) {
            // Nothing due: sleep until the next tick (or, on a still screen, a few), waking
            // early for input. With no vsync (Xvfb) this is also what caps the frame rate.
            const auto wait = std::chrono::duration<double, std::milli>(wakeAt - now).count();
            if (sdl->hasWorkAhead() && wait > kAheadMarginMs) {
                sdl->PrepareAhead(std::min(kAheadBudgetMs, wait - kAheadMarginMs));
                framesWithoutRoom = 0;
                continue;
            }
            if (sdl->WaitForEvents(static_cast<int>(std::ceil(wait)))) pacer.Woken();
            continue;
        }
        const FrameStart start;
        for (int n = 0; n < kMaxTicksPerFrame && now >= next && tickLeft(); ++n) {
            engine.Tick();
            ++ticks;
            next += tick;
        }
        if (now - next > tick * kMaxTicksPerFrame) next = now + tick;
        if (screenshot && ticks == limit) {
            sdl->RequestScreenshot();
            shotTaken = true;
        }
        // The draw is skipped inside when the picture would be the one on screen.
        DrawFrame(engine, *sdl, stats, start);
        pacer.Rendered(sdl->drewLastRender());
        // A machine too busy to leave a gap between frames still gets its texts and
        // pictures, one at a time.
        if (sdl->hasWorkAhead() && ++framesWithoutRoom >= kFramesWithoutRoom) {
            sdl->PrepareAhead(0);
            framesWithoutRoom = 0;
        }
    }
    int status = 0;
    if (!sdl->drawError().empty()) {
        std::cerr << "frying-station: cannot draw in the window (" << sdl->drawError()
                  << "); run with --headless to play without one\n";
        return 1;
    }
    if (screenshot) {
        if (!shotTaken) { // --frames 0, or the window closed first
            sdl->RequestScreenshot();
            DrawFrame(engine, *sdl, stats, FrameStart{});
        }
        std::string error;
        if (sdl->screenshotPng().empty()) {
            status = 1;
        } else if (!WriteFileAtomically(options.screenshot, sdl->screenshotPng(), error)) {
            std::cerr << "frying-station: cannot write screenshot: " << error << "\n";
            status = 1;
        }
    }
    if (!options.stats.empty()) {
        const ScreenInfo s = sdl->screen();
        const std::string json = stats.Json({{"ticks", std::to_string(ticks)},
                                             {"width", std::to_string(s.width)},
                                             {"height", std::to_string(s.height)},
                                             {"renderer", JsonString(sdl->rendererName())}});
        std::string error;
        if (!WriteFileAtomically(options.stats, json, error)) {
            std::cerr << "frying-station: cannot write " << error << "\n";
            status = 1;
        }
    }
    return status;
}

} // namespace

} // namespace fs

extern "C" fs::WindowEntry fs_RunWindowApp;
static_assert(std::is_same_v<decltype(fs_RunWindowApp), fs::WindowEntry>);

extern "C" int fs_RunWindowApp(fs::RunSetup* setup,
                               std::future<std::unique_ptr<fs::KeyValueStore>>* store) {
    return fs::OpenWindowAndPlay(*setup, std::move(*store));
}
