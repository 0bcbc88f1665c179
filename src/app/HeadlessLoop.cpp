#include "app/Loops.h"

#include "app/StopSignals.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "game/Game.h"

namespace fs {

namespace {
// After a game is over the kitchen runs on behind the end panel; a few seconds of it show
// that it does.
constexpr long long kTicksAfterGameOver = 3LL * 60;

// Hears the game's end-of-game event while it lives.
class GameOverWatch {
public:
    GameOverWatch() { Game::onGameEnded.Add(Delegate<>::Bind<&GameOverWatch::Ended>(this)); }
    ~GameOverWatch() { Game::onGameEnded.Remove(Delegate<>::Bind<&GameOverWatch::Ended>(this)); }
    GameOverWatch(const GameOverWatch&) = delete;
    GameOverWatch& operator=(const GameOverWatch&) = delete;
    bool over() const { return over_; }

private:
    void Ended() { over_ = true; }
    bool over_ = false;
};
} // namespace

int RunHeadlessLoop(Engine& engine, const Options& options) {
    // Without --frames a headless run goes on until the game asks to quit.
    const long long frames = options.frames.value_or(-1);
    const GameOverWatch watch;
    const bool untilGameOver = options.untilGameOver;
    long long ticksLeft = -1;
    const StopSignals signals;
    for (long long i = 0; (frames < 0 || i < frames) && !StopSignals::received(); ++i) {
        engine.Tick();
        engine.Render();
        if (Platform::quitRequested()) {
            if (!options.monkey) break;
            Platform::ResetQuit(); // a storm of back keys must not end a stress run
        }
        if (untilGameOver && watch.over() && ticksLeft < 0) ticksLeft = kTicksAfterGameOver;
        if (ticksLeft >= 0 && ticksLeft-- == 0) break;
    }
    return 0;
}

} // namespace fs
