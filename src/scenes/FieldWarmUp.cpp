/*
 * Switches the field off in Start, then destroys its own object.
 */
#include "scenes/FieldWarmUp.h"

#include "engine/World.h"

namespace fs {

void FieldWarmUp::Start() {
    if (GameObject* f = field.get()) f->SetActive(false);
    gameObject().world().Destroy(gameObject());
}

} // namespace fs
