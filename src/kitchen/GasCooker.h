// The cooker with its four pan slots. Other classes reach the one cooker through instance.
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class GasCooker : public Behaviour {
public:
    static Ref<GasCooker> instance;

    // If a cooker is registered: the pans of the mode go on it.
    static void SetupRegularPans();
    static void SetupAdventurePans();
    void ClearPans();
};

} // namespace fs
