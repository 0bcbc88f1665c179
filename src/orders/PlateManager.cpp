#include "orders/PlateManager.h"

namespace fs {

Ref<PlateManager> PlateManager::instance;

void PlateManager::ClearAllPlates() {
}

} // namespace fs
