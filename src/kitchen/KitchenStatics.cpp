/*
 * Drops the listeners of the static food event and empties the three static references to kitchen
 * objects.
 */
#include "kitchen/KitchenStatics.h"

#include "kitchen/Food.h"
#include "kitchen/GasCooker.h"
#include "kitchen/Pantry.h"
#include "kitchen/Trash.h"

namespace fs {

void ResetKitchenStatics() {
    Food::OnStateChange.Clear();
    GasCooker::instance = nullptr;
    Pantry::instance = nullptr;
    Trash::instance = nullptr;
}

} // namespace fs
