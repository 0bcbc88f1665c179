#include "app/Loops.h"

#include "engine/Engine.h"
#include "engine/Platform.h"

namespace fs {

int RunHeadlessLoop(Engine& engine, const Options& options) {
    // Without --frames a headless run goes on until the game asks to quit.
    const long long frames = options.frames.value_or(-1);
    for (long long i = 0; frames < 0 || i < frames; ++i) {
        engine.Tick();
        engine.Render();
        if (Platform::quitRequested()) {
            if (!options.monkey) break;
            Platform::ResetQuit(); // a storm of back keys must not end a stress run
        }
    }
    return 0;
}

} // namespace fs
