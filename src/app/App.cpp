#include "app/App.h"

#include "app/HeadlessStats.h"
#include "app/Loops.h"
#include "app/MonkeyBackend.h"
#include "app/Recorder.h"
#include "app/ReplayFile.h"
#include "app/ScreenMap.h"
#include "app/TracingStore.h"
#include "autoplay/AutoplayBackend.h"
#include "autoplay/SoakRun.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqliteStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs {

namespace {
std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) %
           1000000007ULL;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The run a replay describes replaces what the command line said.
bool ApplyReplay(const std::string& path, Options& options, ReplayFile& replay) {
    const auto text = ReadFile(path);
    if (!text) {
        std::cerr << "frying-station: cannot read replay " << path << "\n";
        return false;
    }
    auto parsed = ParseReplay(*text);
    if (auto* err = std::get_if<ReplayError>(&parsed)) {
        std::cerr << "frying-station: replay " << path << ": " << err->message << "\n";
        return false;
    }
    replay = std::get<ReplayFile>(std::move(parsed));
    if (replay.gameVersion != FS_VERSION) {
        std::cerr << "frying-station: replay " << path << " was made by version "
                  << replay.gameVersion << "; this is " << FS_VERSION << "\n";
        return false;
    }
    options.seed = replay.seed;
    options.seedGiven = true;
    auto opt = [&](const char* key) {
        auto it = replay.options.find(key);
        return it == replay.options.end() ? std::string() : it->second;
    };
    options.mode = opt("mode");
    const std::string lang = opt("lang");
    if (!lang.empty() && !DeviceLanguageFromName(lang)) {
        std::cerr << "frying-station: replay " << path << ": unknown language '" << lang << "'\n";
        return false;
    }
    options.lang = lang;
    options.locale = opt("locale");
    if (!options.frames) options.frames = replay.ticks;
    return true;
}

std::unique_ptr<KeyValueStore> StoreFromReplay(const ReplayFile& replay) {
    auto store = std::make_unique<MemoryStore>();
    for (const auto& v : replay.values) {
        if (const int* i = std::get_if<int>(&v.value))
            store->SetInt(v.key, *i);
        else
            store->SetString(v.key, std::get<std::string>(v.value));
    }
    return store;
}
} // namespace

void LogRunSeed(std::uint64_t seed) {
    const std::string n = std::to_string(seed);
    Log::Write("Seed: " + n + " (--seed " + n + " repeats this run)");
}

SceneOptions SceneOptionsFrom(const Options& options) {
    SceneOptions s;
    s.mode = options.mode;
    return s;
}

std::unique_ptr<Backend> WrapForReplayAndRecord(std::unique_ptr<Backend> backend,
                                                const RunSetup& setup) {
    if (setup.replay) backend = std::make_unique<ReplayBackend>(std::move(backend), *setup.replay);
    // Inside out: the monkey's storms, then the built-in player (which has the pointer while
    // it plays), then the recorder, so that a replay holds what the player did.
    const bool soak = setup.options.soakSeconds > 0;
    if ((setup.options.monkey || soak) && !setup.replay) {
        auto monkey = std::make_unique<MonkeyBackend>(std::move(backend), setup.options.seed);
        monkey->active = !soak; // a soak run lets it loose in turns
        backend = std::move(monkey);
    }
    if ((setup.options.autoplay || soak) && !setup.replay)
        backend = std::make_unique<AutoplayBackend>(std::move(backend), setup.options.mode,
                                                    setup.options.seed);
    if (!setup.options.record.empty()) {
        ReplayFile header;
        header.gameVersion = FS_VERSION;
        header.seed = setup.options.seed;
        header.screen = backend->screen();
        if (!setup.options.mode.empty()) header.options["mode"] = setup.options.mode;
        header.options["lang"] = DeviceLanguageName(Platform::deviceLanguage());
        if (!Platform::locale().empty()) header.options["locale"] = Platform::locale();
        header.values = setup.initialValues;
        backend = std::make_unique<RecordingBackend>(std::move(backend), std::move(header),
                                                     setup.options.record);
    }
    if (!setup.options.uiMap.empty())
        backend = std::make_unique<ScreenMapBackend>(std::move(backend), setup.options.uiMap);
    return backend;
}

int RunApp(const Options& given) {
    RunSetup setup;
    setup.options = given;
    Options& options = setup.options;
    if (!options.replay.empty()) {
        ReplayFile replay;
        if (!ApplyReplay(options.replay, options, replay)) return 2;
        setup.replay = std::move(replay);
    }
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile)) {
        std::cerr << "frying-station: cannot open log file " << options.logFile << "\n";
        return 2;
    }
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    if (!options.lang.empty()) Platform::SetDeviceLanguage(*DeviceLanguageFromName(options.lang));
    if (!options.locale.empty()) Platform::SetLocale(options.locale);
    if (!options.seedGiven) options.seed = SeedFromClock();
    Random::Seed(options.seed);

    std::unique_ptr<KeyValueStore> store;
    if (setup.replay) {
        store = StoreFromReplay(*setup.replay); // never the player's own scores
    } else {
        const std::string folder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
        store = SqliteStore::Open(StoreFileIn(folder));
    }
    if (!options.storeTrace.empty()) {
        store = TracingStore::Open(std::move(store), options.storeTrace);
        if (!store) {
            std::cerr << "frying-station: cannot open store trace " << options.storeTrace << "\n";
            return 2;
        }
    }
    setup.initialValues = store->Snapshot();

    if (options.headless) {
        ScreenInfo screen;
        if (setup.replay) screen = setup.replay->screen;
        auto backend = WrapForReplayAndRecord(std::make_unique<HeadlessBackend>(screen), setup);
        Engine engine(std::move(backend), std::move(store));
        LogRunSeed(options.seed);
        RegisterScenes(engine.world(), SceneOptionsFrom(options));
        engine.world().LoadScene(kStartScene);
        const HeadlessStats stats;
        const std::uint64_t firstTick = engine.world().frameCount();
        int status = options.soakSeconds > 0 ? SoakRun(engine, options).Run()
                                             : RunHeadlessLoop(engine, options);
        const auto ticks = static_cast<long long>(engine.world().frameCount() - firstTick);
        if (!options.stats.empty() && !stats.WriteJson(options.stats, ticks)) {
            std::cerr << "frying-station: cannot write " << options.stats << "\n";
            if (status == 0) status = 1;
        }
        return status;
    }
    return RunWindowApp(setup, std::move(store));
}

} // namespace fs
