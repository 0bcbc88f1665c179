/*
 * Sets PlateManager's static instance back to null, without destroying anything.
 */
#include "orders/OrdersStatics.h"

#include "orders/PlateManager.h"

namespace fs {

void ResetOrdersStatics() {
    PlateManager::instance = nullptr;
}

} // namespace fs
