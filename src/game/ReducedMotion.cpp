#include "game/ReducedMotion.h"

#include "engine/Engine.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "game/Game.h"

namespace fs {

namespace {
bool Stored(Engine& engine) {
    return engine.store().GetInt(ReducedMotion::kKey, 0) != 0;
}

// The first question of a tick reads the store; kept apart so the answer to the others is
// a few loads.
bool ReadForTheTick(Engine& engine, Game::MotionSwitchRead& read, std::uint64_t frame) {
    read.on = Stored(engine);
    read.frame = frame;
    return read.on;
}
} // namespace

bool ReducedMotion::On() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    // Every cue, flame and plate asks each tick: the game's store is read once a tick. The
    // settings screen writes the switch while the input is handled, before any of them ask.
    Game* game = Game::instance.get();
    World& world = engine->world();
    if (!game || &game->gameObject().world() != &world) return Stored(*engine);
    Game::MotionSwitchRead& read = game->reducedMotionRead;
    const std::uint64_t frame = world.frameCount();
    if (read.frame == frame) return read.on;
    return ReadForTheTick(*engine, read, frame);
}

} // namespace fs
