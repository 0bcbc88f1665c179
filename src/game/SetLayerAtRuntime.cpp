#include "game/SetLayerAtRuntime.h"

#include "engine/Renderers.h"

namespace fs {

void SetLayerAtRuntime::Start() {
    // The text mesh is this engine's mesh renderer; an object may carry both or neither.
    Renderer* renderers[] = {gameObject().GetComponent<SpriteRenderer>(),
                             gameObject().GetComponent<TextMesh>()};
    for (Renderer* r : renderers) {
        if (!r) continue;
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
}

} // namespace fs
