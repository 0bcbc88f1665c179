#include "game/ReducedMotion.h"

#include "engine/Engine.h"
#include "engine/Store.h"

namespace fs {

bool ReducedMotion::On() {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->store().GetInt(kKey, 0) != 0;
}

} // namespace fs
