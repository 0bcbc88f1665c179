#include "app/Loops.h"

#include "app/StopSignals.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace fs {

namespace {
// After "GAME OVER" the kitchen runs on behind the end panel; a few seconds of it show
// that it does.
constexpr long long kTicksAfterGameOver = 3 * 60;
} // namespace

int RunHeadlessLoop(Engine& engine, const Options& options) {
    // Without --frames a headless run goes on until the game asks to quit.
    const long long frames = options.frames.value_or(-1);
    bool gameOver = false;
    const int sink = options.untilGameOver ? Log::AddSink([&gameOver](std::string_view line) {
        if (line == "GAME OVER") gameOver = true;
    })
                                           : -1;
    long long ticksLeft = -1;
    const StopSignals signals;
    for (long long i = 0; (frames < 0 || i < frames) && !StopSignals::received(); ++i) {
        engine.Tick();
        engine.Render();
        if (Platform::quitRequested()) {
            if (!options.monkey) break;
            Platform::ResetQuit(); // a storm of back keys must not end a stress run
        }
        if (gameOver && ticksLeft < 0) ticksLeft = kTicksAfterGameOver;
        if (ticksLeft >= 0 && ticksLeft-- == 0) break;
    }
    if (sink >= 0) Log::RemoveSink(sink);
    return 0;
}

} // namespace fs
