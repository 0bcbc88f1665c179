#include "app/App.h"

#include "ads/AdsBridge.h"
#include "ads/DesktopAdvertCard.h"
#include "app/CommandLine.h"
#include "app/HeadlessStats.h"
#include "app/Loops.h"
#include "app/OutputFile.h"
#include "app/RecordingBackend.h"
#include "app/ReplayBackend.h"
#include "app/ReplayFile.h"
#include "app/ScoreListing.h"
#include "app/ScreenMap.h"
#include "app/TracingStore.h"
#include "autoplay/AutoplayBackend.h"
#include "autoplay/MonkeyBackend.h"
#include "autoplay/SoakRun.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/Log.h"
#include "engine/MemoryStore.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqliteStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {
// The remainder keeps the seed between 0 and 1000000006, at most ten digits to type back after
// --seed.
std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) %
           1000000007ULL;
}

// The bytes of a replay, up to one past the reader's bound (so that it can say the file is
// too large); "" or why they cannot be had. Only a regular file is read: a pipe with no
// writer or a device would hold the game for ever before the run starts.
std::string ReadReplayText(const std::string& path, std::string& text) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return "not a regular file";
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    constexpr auto kLimit = static_cast<std::size_t>(ReplayFile::kMaxBytes) + 1;
    std::string why;
    char chunk[1 << 16];
    while (text.size() < kLimit) {
        const ssize_t n = read(fd, chunk, std::min(sizeof chunk, kLimit - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    close(fd);
    return why;
}

// The run a replay describes replaces what the command line said; its options pass the
// command line's own checks.
bool ApplyReplay(const std::string& path, Options& options, ReplayFile& replay) {
    const std::string name = Escaped(path);
    std::string text;
    if (std::string why = ReadReplayText(path, text); !why.empty()) {
        std::cerr << "frying-station: cannot read replay " << name << " (" << why << ")\n";
        return false;
    }
    auto parsed = ParseReplay(text);
    if (auto* err = std::get_if<ReplayError>(&parsed)) {
        std::cerr << "frying-station: replay " << name << ": " << err->message << "\n";
        return false;
    }
    replay = std::get<ReplayFile>(std::move(parsed));
    if (replay.gameVersion != FS_VERSION) {
        std::cerr << "frying-station: replay " << name << " was made by version "
                  << Escaped(replay.gameVersion.substr(0, 40)) << "; this is " << FS_VERSION
                  << "\n";
        return false;
    }
    std::vector<std::string> args;
    for (const auto& [key, value] : replay.options) {
        if (key == "ads") continue; // not an option with a value; read below
        if (key != "mode" && key != "lang" && key != "locale") {
            std::cerr << "frying-station: replay " << name << ": unknown option '"
                      << Escaped(key.substr(0, 40)) << "'\n";
            return false;
        }
        args.insert(args.end(), {"--" + key, value});
    }
    auto checked = ParseCommandLine(args);
    if (auto* err = std::get_if<CommandLineError>(&checked)) {
        std::cerr << "frying-station: replay " << name << ": " << Escaped(err->message) << "\n";
        return false;
    }
    const Options& recorded = std::get<Options>(checked);
    options.seed = replay.seed;
    options.seedGiven = true;
    options.mode = recorded.mode;
    options.lang = recorded.lang;
    options.locale = recorded.locale;
    // The card takes a click, so a run replays only with adverts as they were recorded.
    const auto ads = replay.options.find("ads");
    options.noAds = ads != replay.options.end() && ads->second == "off";
    if (!options.frames) options.frames = replay.ticks;
    return true;
}

std::unique_ptr<KeyValueStore> StoreHolding(const std::vector<StoredValue>& values) {
    auto store = std::make_unique<MemoryStore>();
    for (const auto& v : values) {
        if (const int* i = std::get_if<int>(&v.value))
            store->SetInt(v.key, *i);
        else
            store->SetString(v.key, std::get<std::string>(v.value));
    }
    return store;
}

bool PlaysOnACopy(const Options& options) {
    return options.dataDir.empty() &&
           (options.autoplay || options.monkey || options.soakSeconds > 0);
}

// The run's store: the player's own, or a replay's values; null (with a line on stderr)
// when the asked-for trace of it cannot be written.
std::unique_ptr<KeyValueStore> OpenStore(const RunSetup& setup, const std::string& storeFile) {
    std::unique_ptr<KeyValueStore> store;
    if (setup.replay) {
        store = StoreHolding(setup.replay->values); // never the player's own scores
    } else if (PlaysOnACopy(setup.options)) {
        // A demo or a storm must not push the player's names out or flip their settings.
        store = StoreHolding(SqliteStore::ReadValues(storeFile));
        Log::Write("Playing on a copy of the player's store in memory: --autoplay, --monkey and "
                   "--soak save nothing without --data-dir");
    } else {
        store = SqliteStore::Open(storeFile);
    }
    const std::string& trace = setup.options.storeTrace;
    if (!trace.empty()) {
        store = TracingStore::Open(std::move(store), trace, setup.traceFailure);
        if (!store) std::cerr << "frying-station: cannot open store trace " << trace << "\n";
    }
    return store;
}

#ifdef __EMSCRIPTEN__
constexpr std::launch kStoreOpening = std::launch::deferred; // a page has one thread
#else
constexpr std::launch kStoreOpening = std::launch::async;
#endif

std::string DataFolderFor(const Options& options) {
    return options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
}
} // namespace

// Seed 42 gives "Seed: 42 (--seed 42 repeats this run)".
void LogRunSeed(std::uint64_t seed) {
    const std::string n = std::to_string(seed);
    Log::Write("Seed: " + n + " (--seed " + n + " repeats this run)");
}

SceneOptions SceneOptionsFrom(const Options& options) {
    SceneOptions s;
    s.mode = options.mode;
    return s;
}

// Each wrapper owns the backend inside it, and the engine talks to the last one added. Call it
// only when the seed, the platform's language and locale and setup.initialValues are settled,
// since the recording's header copies them here.
std::unique_ptr<Backend> WrapForReplayAndRecord(std::unique_ptr<Backend> backend,
                                                const RunSetup& setup) {
    if (setup.replay) backend = std::make_unique<ReplayBackend>(std::move(backend), *setup.replay);
    // Inside out: the monkey's storms, then the built-in player (which has the pointer while
    // it plays), then the recorder, so that a replay holds what the player did.
    const bool soak = setup.options.soakSeconds > 0;
    // A soak run brings in both the monkey and the built-in player. A replay shuts both out, as
    // its input is already recorded.
    if ((setup.options.monkey || soak) && !setup.replay) {
        auto monkey = std::make_unique<MonkeyBackend>(std::move(backend), setup.options.seed);
        // Set while the pointer still has the monkey's own type; once moved into backend, the
        // field is out of reach.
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
        // An empty mode is left out: written down, it would be refused by the --mode check when
        // the recording is replayed.
        if (!setup.options.mode.empty()) header.options["mode"] = setup.options.mode;
        // Taken from the platform, not from the options, so a language that came from the
        // environment is recorded too.
        header.options["lang"] = DeviceLanguageName(Platform::deviceLanguage());
        if (!Platform::locale().empty()) header.options["locale"] = Platform::locale();
        if (setup.options.noAds) header.options["ads"] = "off";
        header.values = setup.initialValues;
        backend = std::make_unique<RecordingBackend>(std::move(backend), std::move(header),
                                                     setup.options.record);
    }
    if (!setup.options.uiMap.empty())
        backend = std::make_unique<ScreenMapBackend>(std::move(backend), setup.options.uiMap);
    return backend;
}

namespace {
// The run itself, from the options to the end of the loop; the store is gone when it returns.
int RunGame(RunSetup& setup) {
    Options& options = setup.options;
    if (!options.replay.empty()) {
        ReplayFile replay;
        if (!ApplyReplay(options.replay, options, replay)) return 2;
        setup.replay = std::move(replay);
    }
    // A replay plays on its own values, but what it writes must still spare the store.
    const std::string playerStore = StoreFileIn(DataFolderFor(options));
    const std::string storeFile = setup.replay ? std::string() : playerStore;
    for (const std::string* path : {&options.record, &options.logFile, &options.stats,
                                    &options.screenshot, &options.storeTrace, &options.uiMap}) {
        if (path->empty()) continue;
        if (std::string why = OutputPathProblem(*path, playerStore); !why.empty()) {
            std::cerr << "frying-station: " << why << "\n";
            return 2;
        }
    }
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile)) {
        std::cerr << "frying-station: cannot open log file " << options.logFile << "\n";
        return 2;
    }
    if (!options.assetsDir.empty()) {
        Resources::SetRoot(options.assetsDir);
        // Without the base texts every control would be blank: a wrong folder, not a game.
        if (!Resources::LoadText("Languages/values")) {
            std::cerr << "frying-station: --assets " << options.assetsDir
                      << " holds no language files (Languages/values)\n";
            return 2;
        }
    }
    if (!options.lang.empty()) Platform::SetDeviceLanguage(*DeviceLanguageFromName(options.lang));
    if (!options.locale.empty()) Platform::SetLocale(options.locale);
    if (!options.seedGiven) options.seed = SeedFromClock();
    AdsBridge::Install(options.noAds ? nullptr : std::make_shared<DesktopAdvertCard>());
    Random::Seed(options.seed);

    if (options.scores) {
        std::unique_ptr<KeyValueStore> store = OpenStore(setup, storeFile);
        if (!store) return 2;
        std::cout << ScoreListing(std::move(store)) << std::flush;
        return 0;
    }
    if (!options.headless) {
        // A fresh store is a few synced writes: they go on while the window's video starts.
        return RunWindowApp(setup, std::async(kStoreOpening, [&setup, storeFile] {
                                return OpenStore(setup, storeFile);
                            }));
    }
    std::unique_ptr<KeyValueStore> store = OpenStore(setup, storeFile);
    if (!store) return 2;
    setup.initialValues = store->Snapshot();

    { // headless
        ScreenInfo screen;
        if (setup.replay) screen = setup.replay->screen;
        auto backend = WrapForReplayAndRecord(std::make_unique<HeadlessBackend>(screen), setup);
        Engine engine(std::move(backend), std::move(store));
        LogRunSeed(options.seed);
        RegisterScenes(engine.world(), SceneOptionsFrom(options));
        engine.world().LoadScene(kStartScene);
        const HeadlessStats stats;
        const std::uint64_t firstTick = engine.world().frameCount();
        int status = options.soakSeconds > 0
                         ? SoakRun(engine, options.soakSeconds, options.seed).Run()
                         : RunHeadlessLoop(engine, options);
        const auto ticks = static_cast<long long>(engine.world().frameCount() - firstTick);
        if (!options.stats.empty() && !stats.WriteJson(options.stats, ticks)) {
            std::cerr << "frying-station: cannot write " << options.stats << "\n";
            if (status == 0) status = 1;
        }
        if (const auto* map = FindInChain<ScreenMapBackend>(engine.backend()); map && map->failed())
            status = status == 0 ? 1 : status;
        return SaveRecording(engine.backend()) ? status : 1;
    }
}

// The files written along the run: each one that failed is a line, and the run fails.
bool OutputsWritten(const RunSetup& setup) {
    bool written = true;
    if (std::string why = Log::CloseFile(); !why.empty()) {
        std::cerr << "frying-station: cannot write log file " << Escaped(setup.options.logFile)
                  << " (" << why << ")\n";
        written = false;
    }
    if (!setup.traceFailure->empty()) {
        std::cerr << "frying-station: cannot write store trace "
                  << Escaped(setup.options.storeTrace) << " (" << *setup.traceFailure << ")\n";
        written = false;
    }
    return written;
}
} // namespace

int RunApp(const Options& given) {
    RunSetup setup;
    setup.options = given;
    const int status = RunGame(setup);
    return OutputsWritten(setup) || status != 0 ? status : 1;
}

} // namespace fs
