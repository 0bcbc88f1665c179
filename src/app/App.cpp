#include "app/App.h"

#include "app/Loops.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SqliteStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"

#include <chrono>
#include <iostream>

namespace fs {

namespace {
std::uint64_t SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

SceneOptions SceneOptionsFrom(const Options& options) {
    SceneOptions s;
    s.mode = options.mode;
    return s;
}

int RunApp(const Options& options) {
    if (!options.logFile.empty() && !Log::OpenFile(options.logFile)) {
        std::cerr << "cannot open log file " << options.logFile << "\n";
        return 2;
    }
    if (!options.assetsDir.empty()) Resources::SetRoot(options.assetsDir);
    if (!options.lang.empty()) Platform::SetDeviceLanguage(*DeviceLanguageFromName(options.lang));
    if (!options.locale.empty()) Platform::SetLocale(options.locale);
    Random::Seed(options.seedGiven ? options.seed : SeedFromClock());

    const std::string folder = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(StoreFileIn(folder));

    if (options.headless) {
        Engine engine(std::make_unique<HeadlessBackend>(), std::move(store));
        RegisterScenes(engine.world(), SceneOptionsFrom(options));
        engine.world().LoadScene(kStartScene);
        return RunHeadlessLoop(engine, options);
    }
    return RunWindowApp(options, std::move(store));
}

} // namespace fs
