// Lets everything under the playing field start once, then hides the field before its
// first update. The cooker must have registered before the first game starts, and the
// rail must never run in the menu: for one frame's starts the field is shown, so the
// cooker registers (and sets up its regular pans 0.1 s later), the rail prepares its
// slots, the pantry registers and the first shelf fills; then the field goes dark until a
// game shows it. Its Start is queued after every Start of the field, so it runs last.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class FieldWarmUp : public Behaviour {
public:
    Ref<GameObject> field;

    void Start() override;
};

} // namespace fs
