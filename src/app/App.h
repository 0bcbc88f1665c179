// Sets up the platform services from the options, makes the engine with the chosen
// backend, loads the start scene and runs the loop. Returns the exit status.
#pragma once

#include "app/Options.h"
#include "app/ReplayFile.h"
#include "scenes/SceneOptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs {

class Backend;

// The run as decided at start: the options (a replay's replace the command line's), the
// replay to play back, and the stored values the game reads at start.
struct RunSetup {
    Options options;
    std::optional<ReplayFile> replay;
    std::vector<StoredValue> initialValues;
    // Why the store trace could not be written, once the store has gone ("" when it was).
    std::shared_ptr<std::string> traceFailure = std::make_shared<std::string>();
};

// Puts the replay player and the recorder around a backend, as the run asks.
std::unique_ptr<Backend> WrapForReplayAndRecord(std::unique_ptr<Backend> backend,
                                                const RunSetup& setup);

// One log line naming the seed of the run, so that any run can be repeated with --seed.
void LogRunSeed(std::uint64_t seed);

// What the scenes need to know of the command line (the window loop uses it too).
SceneOptions SceneOptionsFrom(const Options& options);

int RunApp(const Options& options);

} // namespace fs
