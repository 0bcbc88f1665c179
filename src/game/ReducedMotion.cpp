#include "game/ReducedMotion.h"

#include "engine/Engine.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "game/Game.h"

namespace fs {

bool ReducedMotion::On() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    // Every cue, flame and plate asks each tick: the game's store is read once a tick. The
    // settings screen writes the switch while the input is handled, before any of them ask.
    Game* game = Game::instance.get();
    if (!game || &game->gameObject().world() != &engine->world())
        return engine->store().GetInt(kKey, 0) != 0;
    Game::MotionSwitchRead& read = game->reducedMotionRead;
    const std::uint64_t frame = engine->world().frameCount();
    if (read.frame != frame) {
        read.on = engine->store().GetInt(kKey, 0) != 0;
        read.frame = frame;
    }
    return read.on;
}

} // namespace fs
